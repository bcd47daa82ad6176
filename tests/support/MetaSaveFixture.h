#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Migrations/ModelContainerMigrationService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/ModelContainerService.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/storage/MemoryPreferences.h"
#include "support/GlobalContextFixture.h"
#include "support/TempAssetFolder.h"

namespace parlor::test {

// The save with everything a new game and the migrations need: storage over memory
// preferences, the config service over a test catalogue, the level files, the model containers,
// the migration service and the game's data providers. The default catalogue holds a start
// config, four mini-games in play order TableSort (0 stars), LiquidSort (10), ColumnSort (0) and
// ArrowsAway (30), a profile config with two avatars, and resource configs for the coins, the
// stars and the two avatars. Tests change the JSON below (and add configs), then Boot().
class MetaSaveTest : public FrameworkServicesTest {
public:
    static constexpr const char* StartConfigId = "51515151515151515151515151515151";
    // The live-ops client settings the start config names, with their defaults.
    static constexpr const char* SatoriConfigId = "5a7051515151515151515151515151a1";
    static constexpr const char* CollectionId = "c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0";
    static constexpr const char* ProfileConfigId = "9f9f9f9f9f9f9f9f9f9f9f9f9f9f9f9f";
    static constexpr const char* Coins = "c01c01c01c01c01c01c01c01c01c01c0";
    static constexpr const char* AvatarA = "a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1";
    static constexpr const char* AvatarB = "b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2";
    static constexpr const char* Stars = "064045550e30347dca21bfb929a38de2";
    static constexpr const char* MetaKey = "Container_GameMetaModelContainer";

    struct Minigame {
        std::string id;
        int type;
        int stars;
        std::string sequence;
        // The id of its mastery ladder; none when empty.
        std::string mastery = {};
        // The id of its star-gallery section; none when empty.
        std::string starGallerySection = {};
    };

    MetaSaveTest() : MetaSaveTest(ModelContainerMigrationService::MigrationCommands()) {}
    explicit MetaSaveTest(std::vector<ModelContainerMigrationService::MigrationEntry> migrationList);
    ~MetaSaveTest() override;

    // Writes the catalogue and level files, boots and preloads the configs.
    void Boot();

    // The stored meta container's JSON; null when nothing is stored.
    nlohmann::json Stored() const;
    void Store(const nlohmann::json& meta) { prefs->SetString(MetaKey, meta.dump()); }
    // The loaded meta container (loading a stored one); null when there is none.
    std::shared_ptr<GameMetaModelContainer> Meta() { return containers->GetContainer<GameMetaModelContainer>(); }
    CommandService& Commands();
    // Executes a new game from the start config.
    void StartNewGame(int utcOffsetSeconds = 3600);
    // The check's refusal text; empty when the command would run.
    static std::string Refusal(VTCommand<>& command);

    nlohmann::json startConfig;
    nlohmann::json collection;
    std::vector<Minigame> minigames;
    nlohmann::json profileConfig;
    // Resource configs by id (fields without "$id" and "$type").
    std::vector<std::pair<std::string, nlohmann::json>> resources;
    // Further config assets, written into the catalogue at Boot; singletons are also handed to
    // the config service as such.
    struct ExtraConfig {
        std::string name;
        std::string id;
        std::string type;
        nlohmann::json fields;
        bool singleton = false;
    };
    std::vector<ExtraConfig> extraConfigs;
    // The asset name a resource config gets: the shipped name for the shipped resources.
    static std::string ResourceAssetName(const std::string& id);
    // Sequence files by name, written into the streaming assets.
    std::vector<std::pair<std::string, nlohmann::json>> sequences;
    // Level files by path below the streaming assets' "Configs" ("ColumnSort/ColumnSort_<uuid>.json").
    std::vector<std::pair<std::string, nlohmann::json>> levelFiles;

    std::shared_ptr<engine::MemoryPreferences> prefs = std::make_shared<engine::MemoryPreferences>();
    ConfigService* configService = nullptr;
    ModelContainerService* containers = nullptr;
    ModelContainerMigrationService* migrations = nullptr;

    // The test catalogue; exists from Boot().
    engine::AssetCatalog& Catalog() { return *_catalog; }

private:
    TempAssetFolder _assets{"meta-save"};
    std::unique_ptr<engine::AssetCatalog> _catalog;
};

}  // namespace parlor::test
