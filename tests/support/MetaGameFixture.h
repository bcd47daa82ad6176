#pragma once

#include <cstdint>
#include <string>

#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Schemas/GeneratedCode/ResourceChanged.h"
#include "support/MetaSaveFixture.h"

namespace parlor {
class InventoryDataProvider;
class LevelProgressionDataProvider;
class LivesDataProvider;
class StarGalleryDataProvider;
}  // namespace parlor

namespace parlor::test {

// A started meta game over the game's resource kinds: coins, stars, play-on tokens, lives, the
// 1 h and 30 min endless-life items (category MinigameEndlessLife), a booster sold 3 for 100
// coins, a unique avatar, and lives of 5 with a 1800 s interval whose refill costs 900 coins.
// The start grants nothing unless a test sets startConfig["StartResources"] before Start().
class MetaGameTest : public MetaSaveTest {
public:
    static constexpr const char* LivesConfigId = "11f011f011f011f011f011f011f011f0";
    static constexpr const char* StarGalleryId = "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a";
    static constexpr const char* Booster = "b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0";
    static constexpr const char* UniqueAvatar = "a9a9a9a9a9a9a9a9a9a9a9a9a9a9a9a9";

    MetaGameTest();

    // Boots and starts a new game.
    void Start();

    // The command's refusal text after a fresh check; empty when it would run.
    template <class TCommand>
    static std::string RefusalNow(TCommand& command) {
        std::shared_ptr<const typename TCommand::Status> status;
        return command.CanExecute(status, true) ? std::string() : status->ReasonMessage;
    }

    std::int32_t Amount(const SerializableGuid& resource);
    // Executes the grant; false when it refused.
    bool Grant(const ResourceCollection& resources, ResourceChanged::Source source = ResourceChanged::Source::Cheat);
    std::string RefusalToGrant(const ResourceCollection& resources);
    std::string RefusalToDeduct(const ResourceCollection& resources);
    bool Deduct(const ResourceCollection& resources, ResourceChanged::Source source = ResourceChanged::Source::BoosterUsed);
    bool Purchase(const ResourceCollection& resources);
    std::string RefusalToPurchase(const ResourceCollection& resources);
    // Stamps the regeneration stamp this many seconds before now (negative: ahead of the clock).
    void SetLivesStamp(double secondsAgo);

    InventoryDataProvider& Inventory();
    LivesDataProvider& Lives();
    LevelProgressionDataProvider& Progression();
    StarGalleryDataProvider& Gallery();

    nlohmann::json livesConfig;
};

}  // namespace parlor::test
