/*
 * Assembles a game context around in-memory preferences and a temporary asset folder, so that
 * saves, configs and migrations run without shipped data. The constructor registers the services
 * and fills default JSON; tests edit that JSON, and Boot turns it into files, a catalogue and
 * preloaded configs. Edits made after Boot no longer reach the files. StartNewGame comes last
 * because it reads a config that Boot loads, and Stored then shows what reached the preferences.
 */
#include "Game/GameRegistrations.h"
#include "support/MetaSaveFixture.h"

#include "Game/Modules/Inventory/ResourceConfigConstants.h"

#include <gtest/gtest.h>

#include "Game/Modules/Main/StartGameCommand.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"

namespace parlor::test {

MetaSaveTest::MetaSaveTest(std::vector<ModelContainerMigrationService::MigrationEntry> migrationList) {
    // The service shares this preferences object with the fixture, which is how Store can plant a
    // save and Stored can read one back.
    AddService<PrefsStorageService>(prefs);
    configService = &AddService<ConfigService>();
    GameRegistrations::RegisterConfigs(*configService);
    GameRegistrations::RegisterLevelTypes(AddService<JsonConfigService>());
    containers = &AddService<ModelContainerService>();
    GameRegistrations::RegisterContainers(*containers);
    migrations = &AddService<ModelContainerMigrationService>(std::move(migrationList));
    Context().SetDataProviderCollection(GameRegistrations::CreateDataProviders());

    startConfig = {{"StartResources",
                    {{{"Config", Coins}, {"Amount", 100}},
                     {{"Config", Stars}, {"Amount", 50}},
                     {{"Config", AvatarA}, {"Amount", 1}}}}};
    minigames = {{"10101010101010101010101010101010", 0, 0, "TableSortLevelsSequence"},
                 {"50505050505050505050505050505050", 5, 10, "LiquidSortLevelsSequence"},
                 {"11111111111111111111111111111111", 1, 0, "ColumnSortLevelsSequence"},
                 {"60606060606060606060606060606060", 6, 30, "ARALevelsSequence"}};
    collection = {{"InitialMinigameSelectionCount", 0}};
    profileConfig = {{"Avatars", {AvatarA, "", AvatarB}}, {"DefaultAvatar", AvatarB}};
    for (const char* id : {Coins, Stars, AvatarA, AvatarB}) resources.emplace_back(id, nlohmann::json::object());
}

MetaSaveTest::~MetaSaveTest() = default;

// Compares text, so the id must be spelled exactly as SerializableGuid::ToString prints it. Any
// other id, such as AvatarA's, gets the prefix: Resource_a1a1 and so on.
std::string MetaSaveTest::ResourceAssetName(const std::string& id) {
    // The shipped resources by their shipped names, which refusals tell the player.
    using C = ResourceConfigConstants;
    for (const auto& [guid, name] : {std::pair{&C::Coins, "Coins"}, std::pair{&C::Stars, "Stars"}, std::pair{&C::MinigameLife, "MinigameLife"},
                                     std::pair{&C::PlayOnToken, "PlayOnToken"}})
        if (guid->ToString() == id) return name;
    return "Resource_" + id;
}

void MetaSaveTest::Boot() {
    auto entries = nlohmann::json::array();
    // Takes the fields by value, so adding the id and type leaves the test's JSON untouched. The
    // name decides the file, so two configs with the same name would overwrite each other, while
    // the catalogue finds each one by its id.
    auto add = [&](const std::string& name, const std::string& id, const std::string& type, nlohmann::json fields) {
        fields["$id"] = id;
        fields["$type"] = type;
        _assets.Write("Configs/" + name + ".json", fields.dump());
        entries.push_back({{"address", id}, {"labels", {"configs"}}, {"kind", "config"}, {"file", "Configs/" + name + ".json"}});
    };
    // A test that names its own settings id keeps it; the default asset below is written either
    // way.
    if (!startConfig.contains("SatoriConfig")) startConfig["SatoriConfig"] = SatoriConfigId;
    add("StartGameConfig", StartConfigId, "StartGameConfig", startConfig);
    add("SatoriConfig", SatoriConfigId, "SatoriConfig", nlohmann::json::object());
    auto list = nlohmann::json::array();
    for (const Minigame& game : minigames) {
        nlohmann::json fields{{"MiniGameType", game.type}, {"StarUnlockAmount", game.stars}, {"SequenceName", game.sequence}};
        if (!game.mastery.empty()) fields["MasteryConfig"] = game.mastery;
        if (!game.starGallerySection.empty()) fields["StarGallerySection"] = game.starGallerySection;
        // The file is named after the type, so each mini-game needs a different one. The default
        // LiquidSort entry, type 5 with 10 stars, becomes Configs/Minigame5.json with a
        // StarUnlockAmount of 10.
        add("Minigame" + std::to_string(game.type), game.id, "MinigameConfig", fields);
        list.push_back(game.id);
    }
    // Play order follows the minigames vector unless the test supplies its own list.
    if (!collection.contains("Minigames")) collection["Minigames"] = list;
    add("MinigameCollection", CollectionId, "MinigameCollectionConfig", collection);
    add("PlayerProfileConfig", ProfileConfigId, "PlayerProfileConfig", profileConfig);
    for (const auto& [id, fields] : resources) add(ResourceAssetName(id), id, "ResourceConfig", fields);
    std::vector<VTAssetReference> singletons{SerializableGuid(StartConfigId), SerializableGuid(CollectionId),
                                             SerializableGuid(ProfileConfigId)};
    for (const ExtraConfig& extra : extraConfigs) {
        add(extra.name, extra.id, extra.type, extra.fields);
        if (extra.singleton) singletons.push_back(SerializableGuid(extra.id));
    }
    // Written after the last add call, since each of them appends to entries.
    _assets.Write("Catalog/catalog.json", nlohmann::json{{"entries", entries}}.dump());
    for (const auto& [name, sequence] : sequences)
        _assets.Write("StreamingAssets/Configs/Sequences/" + name + ".json", sequence.dump());
    // Makes the Sequences folder exist even when the test adds no sequences.
    _assets.Write("StreamingAssets/Configs/Sequences/.keep", "");
    for (const auto& [path, level] : levelFiles) _assets.Write("StreamingAssets/Configs/" + path, level.dump());

    _catalog = std::make_unique<engine::AssetCatalog>(_assets.Root());
    configService->SetAssetCatalog(_catalog.get());
    configService->SetSingletonConfigRefs(singletons);
    StreamingAssetsFileUtil::Initialize(_assets.Root() / "StreamingAssets");
    // Qualified because this class's Boot hides the base one; a plain call would recurse. The
    // catalogue and singleton list are set before it.
    GlobalContextTest::Boot();
    auto task = configService->PreloadConfigs();
    // The preload has to finish within the call, as nothing here ticks the engine. ASSERT macros
    // return from the enclosing function, so Boot must stay void.
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_TRUE(task.Result()) << (configService->LoadErrors().empty() ? "" : configService->LoadErrors().front());
}

nlohmann::json MetaSaveTest::Stored() const {
    // Gives a JSON null, which tests can tell apart from a stored object.
    if (!prefs->HasKey(MetaKey)) return nullptr;
    return nlohmann::json::parse(prefs->GetString(MetaKey, ""));
}

CommandService& MetaSaveTest::Commands() { return Service<CommandService>(); }

void MetaSaveTest::StartNewGame(int utcOffsetSeconds) {
    StartGameCommandExtensions::ExecuteStartGameCommand(Commands(), configService->GetConfigSingleton<StartGameConfig>(),
                                                        utcOffsetSeconds);
}

// Leaves CanExecute's second argument at its default, whereas MetaGameTest's RefusalNow passes
// true for a fresh check.
std::string MetaSaveTest::Refusal(VTCommand<>& command) {
    std::shared_ptr<const IVTCommandStatus> status;
    return command.CanExecute(status) ? std::string() : status->GetReasonMessage();
}

}  // namespace parlor::test
