#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "Vantor/VTTimestamp.h"

namespace parlor {

class GameMetaModelContainer;
class LevelProgressionDataProvider;
class LifeRegenerationConfig;
class LivesModel;

// Reads lives: the count is derived from the regeneration stamp and the game clock on every
// query, never stored. Each query reads the clock afresh.
class LivesDataProvider : public VTDataProvider {
public:
    using Span = VTTimestamp::Ticks;

    static constexpr const char* BadIntervalMessage =
        "[LivesDataProvider] RegenerationIntervalSeconds must be positive; using the default";

    void ResolveServices(ContextBase& context) override;
    void UpdateContainers() override;

    // Whole intervals since the stamp, at most MaxLives and never below 0 (a stamp ahead of the
    // clock counts as no lives yet). 0 without a save.
    std::int32_t GetCurrentLives() const;
    std::int32_t GetMaxLives() const;
    bool AreLivesFull() const { return GetCurrentLives() >= GetMaxLives(); }
    // None when lives are full. The infinite-lives window is not looked at.
    std::optional<Span> GetTimeUntilNextLife() const;
    // None when full or while infinite lives are active.
    std::optional<Span> GetTimeUntilFullLives() const;
    bool IsInfiniteLivesModeActive() const;
    std::optional<Span> GetTimeUntilInfiniteLivesEnd() const;
    ResourceData GetFullRefillCost() const;
    bool HasInfiniteLifeGift() const;
    std::int32_t GetGiftDurationInSeconds() const;
    bool HasTutorialCompletionGift() const;
    std::int32_t GetTutorialCompletionGiftDurationInSeconds() const;
    // The won level closes a tutorial bundle of its game's sequence while the gift is available.
    bool IsTutorialCompletionGiftEarnedFor(MiniGameType type, std::int32_t justWonLevelIndex) const;

    // The interval in seconds; a non-positive configured value is logged and replaced by the
    // default, since dividing by it would make every count meaningless.
    std::int32_t GetRegenerationIntervalSeconds() const;
    // The saved record; null without a save.
    const LivesModel* Model() const;

private:
    const LifeRegenerationConfig& Config() const;
    double SecondsSinceStamp() const;

    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
    mutable std::optional<std::int32_t> _loggedBadInterval;
};

}  // namespace parlor
