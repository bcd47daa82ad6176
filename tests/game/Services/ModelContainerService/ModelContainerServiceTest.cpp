/*
 * Boots the framework services over in-memory preferences and checks how ModelContainerService
 * loads, holds, saves and removes model containers. Containers are created by the tests or by
 * commands, and the end of a command chain writes the persistent ones as JSON and flushes the
 * store. Small test commands and a data provider cache containers and journal their refreshes,
 * which shows when and in which order the service tells them of a change. The tests compare three
 * views of the state: the container in memory, the stored text under its key, and the reports or
 * console messages left by failures.
 */
#include "Game/GameRegistrations.h"
#include "Services/ModelContainerService/ModelContainerService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"
#include "Game/Containers/AbstractMinigameModelContainer.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/ModelContainerService/ISaveFreezeCommand.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "Utilities/Serialization/FieldJson.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/storage/StorageError.h"
#include "support/GlobalContextFixture.h"

namespace parlor::modelcontainerservicetest {

using Journal = std::vector<std::string>;
// Lets the provider and the command write to the running fixture's log, as both are created by the
// framework and get no reference to it. It is null when no fixture is alive.
Journal* journal = nullptr;

// Memory preferences that count reads per key and can be told to fail on Save.
class ProbePreferences final : public engine::IPreferences {
public:
    std::int32_t GetInt(const std::string& key, std::int32_t d) const override { return _inner.GetInt(key, d); }
    void SetInt(const std::string& key, std::int32_t v) override { _inner.SetInt(key, v); }
    float GetFloat(const std::string& key, float d) const override { return _inner.GetFloat(key, d); }
    void SetFloat(const std::string& key, float v) override { _inner.SetFloat(key, v); }
    // Counts before it reads, even if the key is absent. The map is mutable because the interface
    // makes this method const.
    std::string GetString(const std::string& key, const std::string& d) const override {
        ++reads[key];
        return _inner.GetString(key, d);
    }
    void SetString(const std::string& key, const std::string& v) override { _inner.SetString(key, v); }
    bool HasKey(const std::string& key) const override { return _inner.HasKey(key); }
    void DeleteKey(const std::string& key) override { _inner.DeleteKey(key); }
    void DeleteAll() override { _inner.DeleteAll(); }
    // The throw comes before the count, so saves holds successful flushes only.
    void Save() override {
        if (failSave) throw engine::StorageError("disk full");  // reported by the storage service
        ++saves;
    }
    bool HasUnsavedChanges() const override { return _inner.HasUnsavedChanges(); }

    // Reads the inner store directly, so a check in a test does not add to the read counts. The
    // marker text keeps a missing key apart from a stored empty string.
    std::string Text(const std::string& key) const { return _inner.HasKey(key) ? _inner.GetString(key, "") : "<absent>"; }

    mutable std::map<std::string, int> reads;
    int saves = 0;
    bool failSave = false;

private:
    engine::MemoryPreferences _inner;
};

// Persistent, and the type is registered with the service by the fixture. Its JSON form comes from
// Fields, which serves both directions, so a field added there is both written and read.
class TestContainer : public VTModelContainer {
public:
    int Value = 0;
    std::vector<std::string> Names;
    int afterLoadCalls = 0;

    // Counts calls only, so that a test can tell whether the service has run this step yet.
    void OnAfterLoad(ConfigService&) override { ++afterLoadCalls; }
    void ToJson(nlohmann::json& json) const override { json = FieldJson::Write(*this); }
    void FromJson(const nlohmann::json& json) override { FieldJson::ReadFields(json, *this); }
    template <class V>
    void Fields(V& v) {
        v("Value", Value);
        v("Names", Names);
    }
};

// Stands in for the daily-goals container: persistent and registered globally.
class RegisteredContainer final : public TestContainer {
public:
    bool RegisterToContext() const override { return true; }
};

// Exists in memory only: the service holds it like the others but does not write it to the store.
class TestLevelContainer final : public AbstractMinigameModelContainer {
public:
    int Moves = 0;
    const IMiniGameLevelData* LevelDataInterface() const override { return nullptr; }
};

// Journals its refreshes and keeps what it found.
class JournalProvider final : public VTDataProvider {
public:
    // Looks the container up again on every refresh, so after a destroy the cached pointer becomes
    // null.
    void UpdateContainers() override {
        container = _modelContainerService->GetContainer<TestContainer>();
        journal->push_back("provider");
    }
    std::shared_ptr<TestContainer> container;
};

struct SetValueCommandParams {
    int Value = 0;
    PARLOR_COMMAND_PARAMS(SetValueCommandParams, Value)
};

// Writes its value into the test container; journals each refresh of its containers.
class SetValueCommand : public VTCommand<SetValueCommandParams> {
public:
    using VTCommand::VTCommand;
    // Without a container service or a container the cached pointer is null, and
    // CanExecuteInternal then refuses the command.
    void UpdateContainers() override {
        _container = _containerService ? _containerService->GetContainer<TestContainer>() : nullptr;
        if (journal) journal->push_back("command");
    }
    std::shared_ptr<TestContainer> Container() const { return _container; }

protected:
    bool CanExecuteInternal(const Params&, Status& status) override {
        if (!_container) status.ReasonMessage = "No container";
        return _container != nullptr;
    }
    // Uses the pointer unchecked and so relies on CanExecuteInternal having refused a null
    // container.
    void ExecuteInternal(const Params& params, const Status&, Result&) override { _container->Value = params.Value; }

private:
    std::shared_ptr<TestContainer> _container;
};
PARLOR_COMMAND_EXTENSIONS(SetValueCommand)

struct FreezeCommandParams {
    bool IsSaveGameFrozen = false;
    PARLOR_COMMAND_PARAMS(FreezeCommandParams, IsSaveGameFrozen)
};

// The save-freeze command as the game's will be: it marks itself for the forced save.
class FreezeCommand : public VTCommand<FreezeCommandParams>, public ISaveFreezeCommand {
public:
    using VTCommand::VTCommand;
    // The save flag lives in the meta container, so this command needs one to be set before it is
    // executed.
    void UpdateContainers() override { _meta = _containerService->GetContainer<GameMetaModelContainer>(); }

protected:
    bool CanExecuteInternal(const Params&, Status&) override { return true; }
    void ExecuteInternal(const Params& params, const Status&, Result&) override {
        _meta->IsSaveGameFrozen = params.IsSaveGameFrozen;
    }

private:
    std::shared_ptr<GameMetaModelContainer> _meta;
};
PARLOR_COMMAND_EXTENSIONS(FreezeCommand)

class DerivedFreezeCommand final : public FreezeCommand {
public:
    using FreezeCommand::FreezeCommand;
};
PARLOR_COMMAND_EXTENSIONS(DerivedFreezeCommand)

// Starts and ends a level the way level commands do, through the command's own helpers.
struct LevelCommandParams {
    bool Start = true;
    PARLOR_COMMAND_PARAMS(LevelCommandParams, Start)
};
class LevelCommand final : public VTCommand<LevelCommandParams> {
public:
    using VTCommand::VTCommand;
    void UpdateContainers() override {}

protected:
    bool CanExecuteInternal(const Params&, Status&) override { return true; }
    // Creating takes a finished instance, destroying takes the class, so one command type can
    // cover both ends of a level.
    void ExecuteInternal(const Params& params, const Status&, Result&) override {
        if (params.Start) CreateContainer(std::make_shared<TestLevelContainer>());
        else DestroyContainer(typeid(TestLevelContainer));
    }
};
PARLOR_COMMAND_EXTENSIONS(LevelCommand)

constexpr const char* TestKey = "Container_TestContainer";
// A key is "Container_" plus the class name without its namespace. Renaming a container class
// would therefore change the key under which its text is looked up.
constexpr const char* MetaKey = "Container_GameMetaModelContainer";

class ModelContainerServiceTest : public test::FrameworkServicesTest {
protected:
    // Services and container types are put in place here, before SetUp boots them. The journal is
    // set before the boot as well, since JournalProvider writes to it without a null check.
    ModelContainerServiceTest() {
        prefs = std::make_shared<ProbePreferences>();
        AddService<PrefsStorageService>(prefs);
        AddService<ConfigService>();
        AddService<JsonConfigService>();
        service = &AddService<ModelContainerService>();
        GameRegistrations::RegisterContainers(*service);
        service->ContainerTypes().Register<TestContainer>();
        Context().SetDataProviderCollection(VTDataProviderCollection::Create<JournalProvider>());
        journal = &log;
    }
    // Clears the pointer before the log that it points to is destroyed with the fixture.
    ~ModelContainerServiceTest() override { journal = nullptr; }
    void SetUp() override { Boot(); }

    CommandService& Commands() { return Service<CommandService>(); }
    std::vector<CrashlyticsService::Report> Reports() { return Service<CrashlyticsService>().Reports(); }
    // Returns the same instance that the service holds, so a test can watch its fields change
    // without asking for it again.
    std::shared_ptr<GameMetaModelContainer> AddMeta() {
        auto meta = std::make_shared<GameMetaModelContainer>();
        service->SetContainer(meta);
        return meta;
    }
    std::shared_ptr<TestContainer> AddTest(int value = 0) {
        auto container = std::make_shared<TestContainer>();
        container->Value = value;
        service->SetContainer(container);
        return container;
    }
    void Store(const std::string& key, const std::string& text) { prefs->SetString(key, text); }
    // The fixed start time, not the running clock: after the clock is advanced, a test has to add
    // the step itself.
    VTTimestamp Now() const { return VTTimestamp(std::chrono::sys_seconds(StartTime)); }

    std::shared_ptr<ProbePreferences> prefs;
    ModelContainerService* service = nullptr;
    Journal log;
};

TEST_F(ModelContainerServiceTest, AChainWritesEveryPersistentContainerAsCompactJsonAndFlushesTheStore) {
    AddMeta();
    AddTest();
    service->SetContainer(std::make_shared<TestLevelContainer>());
    // Taken after the containers are set, so that the difference below covers the command's chain
    // alone.
    const int savesBefore = prefs->saves;

    SetValueCommandExtensions::ExecuteSetValueCommand(Commands(), 7);

    // The keys come out in alphabetical order, because nlohmann::json keeps an object's keys
    // sorted, not in the order given in Fields.
    EXPECT_EQ(prefs->Text(TestKey), R"({"Names":[],"Value":7})");
    const auto meta = nlohmann::json::parse(prefs->Text(MetaKey));
    EXPECT_EQ(meta["SaveTimestamp"]["ticks_since_epoch"].get<std::int64_t>(), Now().TicksSinceEpochTime);
    EXPECT_EQ(prefs->Text("Container_TestLevelContainer"), "<absent>");
    // Two containers are written but the store is flushed once, at the end of the chain.
    EXPECT_EQ(prefs->saves, savesBefore + 1);
}

// Read while no config is loaded (as the data providers do while the services start), the
// container's OnAfterLoad waits for the configs (the boot's ApplyLoadedConfigs, shown by the
// daily goals' boot test), so it never judges its references against an empty set.
TEST_F(ModelContainerServiceTest, StoredContainerIsReadOnceAndOnAfterLoadWaitsForTheConfigs) {
    // The extra key checks that text with a field this class does not have still loads.
    Store(TestKey, R"({"Value":3,"Names":["a"],"Unknown":1})");

    auto first = service->GetContainer<TestContainer>();
    auto second = service->GetContainer<TestContainer>();

    ASSERT_NE(first, nullptr);
    // The second call returns the very instance made by the first. Two separate copies would let a
    // change to one be lost when the other is saved.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Value, 3);
    EXPECT_EQ(first->Names, std::vector<std::string>{"a"});
    EXPECT_EQ(first->afterLoadCalls, 0);
    service->ApplyLoadedConfigs();
    EXPECT_EQ(first->afterLoadCalls, 0) << "still no config loaded";
    // Two lookups and one read of the store: once loaded, the container is served from memory.
    EXPECT_EQ(prefs->reads[TestKey], 1);
    EXPECT_EQ(service->GetAllContainers().size(), 1u);
}

TEST_F(ModelContainerServiceTest, NothingStoredGivesNullAndALaterStoredValueIsFound) {
    EXPECT_EQ(service->GetContainer<TestContainer>(), nullptr);
    EXPECT_FALSE(service->IsMetaContainerLoaded());
    EXPECT_TRUE(Reports().empty());

    // An absent container is not remembered as absent. The store is asked again on the next call,
    // which is how the value stored further down is found.
    Store(TestKey, "");
    EXPECT_EQ(service->GetContainer<TestContainer>(), nullptr);

    Store(TestKey, R"({"Value":5})");
    ASSERT_NE(service->GetContainer<TestContainer>(), nullptr);
    EXPECT_EQ(service->GetContainer<TestContainer>()->Value, 5);
}

TEST_F(ModelContainerServiceTest, UnreadableStoredContainerIsReportedKeptAsideAndTreatedAsAbsent) {
    // One sample for each way to fail: text that is no JSON, valid JSON that is not an object, and
    // objects with a wrong value type. The last one shows that 1.5 is refused for an integer field
    // and not cut to 1.
    const std::vector<std::string> unreadable = {"{not json", "null", "[1,2]", R"({"Value":"seven"})", R"({"Value":1.5})"};
    for (const std::string& text : unreadable) {
        SCOPED_TRACE(text);
        // Removes the backup of the previous sample, so that the numbering starts at 1 again. The
        // reports are not cleared, hence the count taken below.
        prefs->DeleteAll();
        const size_t reportsBefore = Reports().size();
        Store(TestKey, text);

        EXPECT_EQ(service->GetContainer<TestContainer>(), nullptr);
        EXPECT_EQ(prefs->Text(std::string(TestKey) + ".unreadable-1"), text);
        // The text is moved, not copied. Were it left under its own key, the next lookup would
        // fail and report again.
        EXPECT_EQ(prefs->Text(TestKey), "<absent>");
        ASSERT_EQ(Reports().size(), reportsBefore + 1);
        EXPECT_EQ(Reports().back().Title, ModelContainerService::LoadErrorTitle);
        EXPECT_NE(Reports().back().Text.find("Container_TestContainer.unreadable-1"), std::string::npos);

        // Asked again, it is simply absent: no second report, no loop.
        EXPECT_EQ(service->GetContainer<TestContainer>(), nullptr);
        EXPECT_EQ(Reports().size(), reportsBefore + 1);
    }
}

TEST_F(ModelContainerServiceTest, ASecondUnreadableValueDoesNotOverwriteTheFirstBackup) {
    Store(TestKey, "first broken");
    EXPECT_EQ(service->GetContainer<TestContainer>(), nullptr);
    // The key is free again after the first failure, so this stands for a later bad save. The
    // backup takes the next number, 2, because 1 is in use.
    Store(TestKey, "second broken");
    EXPECT_EQ(service->GetContainer<TestContainer>(), nullptr);

    EXPECT_EQ(prefs->Text(std::string(TestKey) + ".unreadable-1"), "first broken");
    EXPECT_EQ(prefs->Text(std::string(TestKey) + ".unreadable-2"), "second broken");
}

TEST_F(ModelContainerServiceTest, UnreadableMetaContainerLetsTheGameStartAfreshWithTheOldTextKept) {
    // Valid JSON but not an object, so it is treated as unreadable, the same as broken text.
    Store(MetaKey, "null");

    EXPECT_FALSE(service->IsMetaContainerLoaded());
    AddMeta();  // what the boot sequence's new game does
    service->SaveContainers(false);

    // The new container now has the key, while the old text survives under the backup name, so the
    // fresh start overwrites nothing.
    EXPECT_NE(prefs->Text(MetaKey), "<absent>");
    EXPECT_EQ(prefs->Text(std::string(MetaKey) + ".unreadable-1"), "null");
}

TEST_F(ModelContainerServiceTest, SettingASecondContainerOfOneClassThrowsAndKeepsTheFirst) {
    auto first = AddTest(1);
    try {
        // The exception is expected to leave this call, so FAIL is reached only if the second
        // container was accepted.
        AddTest(2);
        FAIL() << "no exception";
    } catch (const CommandCantExecuteException& e) {
        EXPECT_STREQ(e.what(),
                     "Container with key Container_TestContainer already exists. This should not happen! Destroy old "
                     "containers before creating new ones");
    }
    EXPECT_EQ(service->GetContainer<TestContainer>(), first);
}

TEST_F(ModelContainerServiceTest, SetAndDestroyRefreshEveryCommandThenEveryProvider) {
    // The command has to exist before the container is set, as the test watches the refresh reach
    // it. Clearing the log afterwards drops what the boot and the creation of the command may have
    // written.
    SetValueCommand& command = SetValueCommandExtensions::GetSetValueCommand(Commands(), 1);
    auto* provider = Context().DataProviders()->Find<JournalProvider>();
    log.clear();

    auto container = AddTest();
    // One entry for each: commands are refreshed before providers, and neither is refreshed twice
    // for a single change.
    EXPECT_EQ(log, (Journal{"command", "provider"}));
    EXPECT_EQ(command.Container(), container);
    EXPECT_EQ(provider->container, container);

    log.clear();
    service->DestroyContainer<TestContainer>();
    EXPECT_EQ(log, (Journal{"command", "provider"}));
    // Both cached pointers must be let go. A command that kept the old one would go on writing to
    // a container that is no longer saved.
    EXPECT_EQ(command.Container(), nullptr);
    EXPECT_EQ(provider->container, nullptr);
}

TEST_F(ModelContainerServiceTest, RegisteredContainerIsInTheGlobalLocatorWhileLoaded) {
    service->ContainerTypes().Register<RegisteredContainer>();
    auto meta = AddMeta();
    auto registered = std::make_shared<RegisteredContainer>();
    service->SetContainer(registered);
    // Saves first, so that the missing key checked after the destroy shows a removal and not a
    // container that was never written.
    service->SaveContainers(false);

    EXPECT_EQ(ServiceLocator::Global().TryGet<GameMetaModelContainer>(), meta.get());
    // The locator finds the service's own instance, and under its concrete class.
    EXPECT_EQ(ServiceLocator::Global().TryGet<RegisteredContainer>(), registered.get());
    EXPECT_NE(prefs->Text("Container_RegisteredContainer"), "<absent>");

    service->DestroyContainer<GameMetaModelContainer>();
    EXPECT_EQ(ServiceLocator::Global().TryGet<GameMetaModelContainer>(), nullptr);
    EXPECT_EQ(prefs->Text(MetaKey), "<absent>");
    // A lookup falls back to the store, so this would load the container again if destroying had
    // left its text there.
    EXPECT_EQ(service->GetContainer<GameMetaModelContainer>(), nullptr);
}

TEST_F(ModelContainerServiceTest, DestroyingWhatIsNeitherLoadedNorStoredIsNoError) {
    // Drops the entries made during the boot, so the empty log below means that a destroy with
    // nothing to remove refreshes nobody.
    log.clear();
    EXPECT_NO_THROW(service->DestroyContainer<TestContainer>());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ModelContainerServiceTest, DestroyAllClearsStoredAndLoadedContainersButKeepsUnreadableBackups) {
    Store(MetaKey, R"({"IsSaveGameFrozen":false})");  // stored, never loaded
    Store(TestKey, "broken");
    // This failed lookup moves the broken text aside and frees the key for the container added
    // next.
    EXPECT_EQ(service->GetContainer<TestContainer>(), nullptr);
    AddTest();
    service->SetContainer(std::make_shared<TestLevelContainer>());

    // Has to cover three kinds: a container that is only stored (the meta one), one that is
    // loaded, and a level container that has no stored text.
    service->DestroyAllContainers();

    EXPECT_TRUE(service->GetAllContainers().empty());
    EXPECT_EQ(prefs->Text(MetaKey), "<absent>");
    EXPECT_EQ(prefs->Text(TestKey), "<absent>");
    EXPECT_EQ(prefs->Text(std::string(TestKey) + ".unreadable-1"), "broken");
}

TEST_F(ModelContainerServiceTest, FrozenSaveWritesNothingButTheFreezeCommandsOwnChainWritesEverything) {
    auto meta = AddMeta();
    auto container = AddTest();
    // The flag is already true when this chain saves, yet the save goes through, because the
    // command is marked for it. Otherwise the frozen state would not reach the store.
    FreezeCommandExtensions::ExecuteFreezeCommand(Commands(), true);
    const std::string frozenMeta = prefs->Text(MetaKey);
    EXPECT_TRUE(nlohmann::json::parse(frozenMeta)["IsSaveGameFrozen"].get<bool>());
    const int savesWhenFrozen = prefs->saves;

    clock->Advance(std::chrono::minutes(5));
    // The command still runs and sets the value to 9 in memory, but the store keeps the 0 from the
    // last save and is not flushed.
    SetValueCommandExtensions::ExecuteSetValueCommand(Commands(), 9);
    EXPECT_EQ(prefs->Text(TestKey), R"({"Names":[],"Value":0})");
    EXPECT_EQ(prefs->Text(MetaKey), frozenMeta);
    EXPECT_EQ(prefs->saves, savesWhenFrozen);
    EXPECT_EQ(meta->SaveTimestamp, Now() + std::chrono::minutes(5));  // stamped in memory only

    // The derived command does not name the marker interface itself, so this also checks that an
    // inherited marker counts. Its save brings the store up to date with the 9 set while frozen.
    DerivedFreezeCommandExtensions::ExecuteDerivedFreezeCommand(Commands(), false);
    EXPECT_EQ(prefs->Text(TestKey), R"({"Names":[],"Value":9})");
    EXPECT_FALSE(nlohmann::json::parse(prefs->Text(MetaKey))["IsSaveGameFrozen"].get<bool>());
}

TEST_F(ModelContainerServiceTest, SavingWithoutAMetaContainerLogsAndWritesTheRest) {
    AddTest();
    // The missing meta container costs a log message, not the save: the value 4 is written all the
    // same, and no meta container is made up for it.
    SetValueCommandExtensions::ExecuteSetValueCommand(Commands(), 4);

    EXPECT_EQ(prefs->Text(TestKey), R"({"Names":[],"Value":4})");
    EXPECT_EQ(prefs->Text(MetaKey), "<absent>");
    EXPECT_TRUE(console.Contains(ModelContainerService::NoMetaContainerMessage));
}

TEST_F(ModelContainerServiceTest, AFailedFlushIsReportedAndTheNextChainTriesAgain) {
    AddMeta();
    AddTest();
    prefs->failSave = true;
    // The storage error must not reach whoever executed the command; it ends as a crash report
    // instead.
    EXPECT_NO_THROW(SetValueCommandExtensions::ExecuteSetValueCommand(Commands(), 1));
    ASSERT_FALSE(Reports().empty());
    EXPECT_EQ(Reports().back().Title, ModelContainerService::SaveErrorTitle);

    prefs->failSave = false;
    // The failed flush was not counted, so one more than this number means that the second chain
    // did flush.
    const int saves = prefs->saves;
    SetValueCommandExtensions::ExecuteSetValueCommand(Commands(), 2);
    EXPECT_EQ(prefs->saves, saves + 1);
}

TEST_F(ModelContainerServiceTest, CommandsCreateAndDestroyLevelContainersThatAreNeverWritten) {
    AddMeta();
    LevelCommandExtensions::ExecuteLevelCommand(Commands(), true);
    // Held by the service and found by class while the level runs, although the chain that created
    // it has already saved.
    EXPECT_NE(service->GetContainer<TestLevelContainer>(), nullptr);
    EXPECT_EQ(prefs->Text("Container_TestLevelContainer"), "<absent>");

    LevelCommandExtensions::ExecuteLevelCommand(Commands(), false);
    EXPECT_EQ(service->GetContainer<TestLevelContainer>(), nullptr);
}

TEST(GameMetaModelContainerTest, JsonFormRoundTrips) {
    GameMetaModelContainer meta;
    // A tick count of 18 digits. The dump below checks that it is written as a whole number with
    // every digit, not in floating-point form.
    meta.SaveTimestamp = VTTimestamp(638000000000000000);
    meta.IsSaveGameFrozen = true;
    meta.AppliedMigrations = {"First", "Second"};
    nlohmann::json json;
    meta.ToJson(json);
    EXPECT_EQ(json["AppliedMigrations"], nlohmann::json({"First", "Second"}));
    EXPECT_EQ(json["IsSaveGameFrozen"], true);
    EXPECT_EQ(json["SaveTimestamp"].dump(), R"({"ticks_since_epoch":638000000000000000})");
    // The nested models were not touched above, yet each must be written as an object and not as
    // null.
    for (const char* model : {"LevelProgressionModel", "InventoryModel", "LivesModel", "PlayerProfileModel",
                              "PersonalEventsModel", "DailyLoginModel", "TutorialModel"})
        EXPECT_TRUE(json[model].is_object()) << model;

    GameMetaModelContainer read;
    // Reads into a new instance, so the values below can only come from the JSON.
    read.FromJson(json);
    EXPECT_EQ(read.SaveTimestamp, meta.SaveTimestamp);
    EXPECT_TRUE(read.IsSaveGameFrozen);
    EXPECT_EQ(read.AppliedMigrations, meta.AppliedMigrations);
}

}  // namespace parlor::modelcontainerservicetest
