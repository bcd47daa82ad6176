/*
 * Exercises the config service from catalogue to lookup: how JSON assets become typed configs, how
 * they are found by id, as a singleton or in a list, and how failures are reported. A test
 * describes its assets through the fixture, preloads them, then checks the service's answers
 * together with the load errors and crash reports left behind. Whatever must shape the load, such
 * as assets, singleton refs and required types, is set up before the preload. Two tests then swap
 * loaded configs and check that the ways of lookup still agree. The last test loads the shipped
 * assets instead of made-up ones.
 */
#include "Game/GameRegistrations.h"
#include "Services/ConfigService/ConfigService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Framework/Vantor/Configs/ConfigOverrideMappingConfig.h"
#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"
#include "Services/ConfigService/RequiredConfigMissingError.h"
#include "engine/assets/AssetCatalog.h"
#include "support/ConfigServiceFixture.h"
#include "support/TestPaths.h"

namespace parlor::configservicetest {

using nlohmann::json;
using test::TestBoosterConfig;
using test::TestLivesConfig;
using test::TestShopConfig;
using test::TestSpecialBoosterConfig;
using Requirement = ConfigTypeRegistry::Requirement;

// Ids are 32 hex digits without dashes, the form ToStringId gives back. ToString prints the same
// digits grouped with dashes.
constexpr const char* LivesA = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1";
constexpr const char* LivesB = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb2";  // labelled "overrides", not "configs"
constexpr const char* Shop = "cccccccccccccccccccccccccccccc03";
constexpr const char* Booster = "dddddddddddddddddddddddddddddd04";
constexpr const char* Special = "eeeeeeeeeeeeeeeeeeeeeeeeeeeeee05";
// No asset here carries this id, so a lookup with it has to miss.
constexpr const char* Unknown = "99999999999999999999999999999999";

// Has no fields, so no member value can make it fail to load. Two tests register it as required;
// doing that for the whole fixture would fail the preloads that have no asset of this class.
class RequiredTestConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;
    template <class V>
    void Fields(V&) {}
    // Here *this has the static type RequiredTestConfig, which a body inherited from VTConfig
    // could not pass on.
    void ReadJson(const nlohmann::json& asset) override { VTConfigJson::Read(*this, asset); }
    void ApplyOverrides(const nlohmann::json& element) override { ConfigOverrides::Apply(*this, element); }
};

class ConfigServiceTest : public test::ConfigServiceFixture {
protected:
    // Boot runs in the constructor, so a test body can register types or set singleton refs on a
    // service that is already up.
    ConfigServiceTest() : service(configService) { Boot(); }

    // The shared set: four assets that the preload picks up, and LivesB, which it leaves alone.
    // Order matters, since GetConfigs is expected to list Booster ahead of Special.
    void AddStandardConfigs() {
        // The Shop member is a plain id string that the reference resolves on Get, so this asset
        // can be added before the shop it names.
        AddConfig("LivesA", LivesA, "TestLivesConfig", {{"MaxLives", 7}, {"Title", "A"}, {"Shop", Shop}});
        AddConfig("LivesB", LivesB, "TestLivesConfig", {{"MaxLives", 9}, {"Title", "B"}}, {"overrides"});
        // The brace levels count: Items is an array holding one object, and the inner pairs are
        // that object's members.
        AddConfig("Shop", Shop, "TestShopConfig", {{"Items", {{{"Name", "Gem"}, {"Price", 3}}}}});
        AddConfig("Booster", Booster, "TestBoosterConfig", {{"Charges", 2}});
        AddConfig("Special", Special, "TestSpecialBoosterConfig", {{"Charges", 4}, {"Power", 8}});
    }

    ConfigService* service;
};

TEST_F(ConfigServiceTest, ReadsEachConfigAssetIntoItsClass) {
    AddStandardConfigs();
    ASSERT_TRUE(Preload());

    auto* lives = service->GetConfig<TestLivesConfig>(Guid::Parse(LivesA));
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->MaxLives, 7);
    EXPECT_EQ(lives->Title, "A");
    EXPECT_EQ(lives->RegenMinutes, 30.0f) << "absent members keep the class's defaults";
    EXPECT_EQ(lives->Name(), "LivesA");
    EXPECT_EQ(lives->ToStringId(), LivesA);
    // Compares pointers: the reference hands out the service's own instance, not a second copy.
    EXPECT_EQ(lives->Shop.Get(service), service->GetConfig<TestShopConfig>(Guid::Parse(Shop)));

    auto* special = service->GetConfig<TestSpecialBoosterConfig>(Guid::Parse(Special));
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->Charges, 4) << "fields of the base config class are read too";
    EXPECT_EQ(special->Power, 8);
    EXPECT_TRUE(service->HasLoadedConfigs());
    EXPECT_TRUE(service->LoadErrors().empty());
    EXPECT_TRUE(crashlytics->Reports().empty());
}

TEST_F(ConfigServiceTest, LooksConfigsUpByGuid) {
    AddStandardConfigs();
    ASSERT_TRUE(Preload());
    const Guid lives = Guid::Parse(LivesA);
    const Guid unknown = Guid::Parse(Unknown);

    // A lookup may name a base class, so LivesA is found as a VTConfig.
    EXPECT_NE(service->GetConfig<VTConfig>(lives), nullptr);
    EXPECT_EQ(service->GetConfig<TestLivesConfig>(Guid::Empty), nullptr);
    // Checked ahead of the failing lookups, while the report list must still be empty.
    EXPECT_TRUE(Reports("InvalidConfigId").empty()) << "the zero GUID is silent";

    EXPECT_EQ(service->GetConfig<TestShopConfig>(lives), nullptr) << "a config of another class";
    EXPECT_EQ(service->GetConfig<TestLivesConfig>(unknown), nullptr);
    EXPECT_EQ(service->GetConfig<TestLivesConfig>(unknown), nullptr);
    // One report per failed call, in call order. A wrong class gives the same text as a missing
    // id, and the unknown id appears twice because repeats are not merged.
    EXPECT_EQ(Reports("InvalidConfigId"), (std::vector<std::string>{
                                              std::string("Could not load config with id: ") + LivesA,
                                              std::string("Could not load config with id: ") + Unknown,
                                              std::string("Could not load config with id: ") + Unknown,
                                          }));

    // The type of this pointer also tells TryGetConfig which class to look for.
    TestLivesConfig* found = nullptr;
    EXPECT_FALSE(service->TryGetConfig(unknown, found));
    EXPECT_TRUE(service->TryGetConfig(lives, found));
    EXPECT_EQ(found, service->GetConfig<TestLivesConfig>(lives));
    EXPECT_TRUE(service->HasConfig(lives));
    EXPECT_FALSE(service->HasConfig(Guid::Empty));
    EXPECT_FALSE(service->HasConfig(Guid::Parse(LivesB))) << "not labelled \"configs\"";
    EXPECT_EQ(Reports("InvalidConfigId").size(), 3u) << "TryGetConfig and HasConfig never report";
}

TEST_F(ConfigServiceTest, SingletonsAnswerForTheirExactClassAndListsForEveryBase) {
    AddStandardConfigs();
    AddConfig("LivesC", "ffffffffffffffffffffffffffffff06", "TestLivesConfig", {});
    // LivesC follows the empty ref, so the duplicate report below also shows that an empty entry
    // is passed over and does not end the list.
    service->SetSingletonConfigRefs({SerializableGuid(Special), SerializableGuid(LivesA), SerializableGuid::Empty,
                                     SerializableGuid("ffffffffffffffffffffffffffffff06")});
    ASSERT_TRUE(Preload());

    EXPECT_EQ(service->GetConfigSingleton<TestSpecialBoosterConfig>(), service->GetConfig<VTConfig>(Guid::Parse(Special)));
    EXPECT_EQ(service->GetConfigSingleton<TestBoosterConfig>(), nullptr) << "a subclass's singleton is not the base's";
    EXPECT_EQ(service->GetConfigSingleton<TestLivesConfig>()->Name(), "LivesA") << "the first one stays";
    EXPECT_EQ(Reports("DuplicateSingletonOverride"),
              (std::vector<std::string>{"Duplicate singleton config found for TestLivesConfig.\nExisting: LivesA\nNew:LivesC"}));

    // Special counts as a TestBoosterConfig through its base class, so the list has two entries,
    // while asking for the subclass gives one.
    const auto boosters = service->GetConfigs<TestBoosterConfig>();
    ASSERT_EQ(boosters.size(), 2u);
    EXPECT_EQ(boosters[0]->Name(), "Booster");
    EXPECT_EQ(boosters[1]->Name(), "Special");
    EXPECT_EQ(service->GetConfigs<TestSpecialBoosterConfig>().size(), 1u);
    EXPECT_TRUE(service->GetConfigs<ConfigOverrideMappingConfig>().empty());
}

// Four assets fail in four ways: text that is not JSON, a member of the wrong type, an unknown
// class and an id already taken. The load carries on past each of them.
TEST_F(ConfigServiceTest, OneBrokenAssetLosesNothingElseAndIsReported) {
    AddStandardConfigs();
    AddFile("Broken", "broken", "{ not json");
    AddConfig("Mistyped", "12121212121212121212121212121212", "TestLivesConfig", {{"MaxLives", "five"}});
    AddConfig("Stranger", "34343434343434343434343434343434", "NoSuchConfig", {});
    // The second argument differs from LivesA, so the clash can come only from the $id inside the
    // JSON.
    AddFile("Twin", "twin", json{{"$id", LivesA}, {"$type", "TestLivesConfig"}, {"MaxLives", 1}}.dump());

    EXPECT_FALSE(Preload()) << "not every asset loaded";
    ASSERT_NE(service->GetConfig<TestLivesConfig>(Guid::Parse(LivesA)), nullptr);
    EXPECT_EQ(service->GetConfig<TestLivesConfig>(Guid::Parse(LivesA))->Name(), "LivesA") << "the first of two with one id stays";
    EXPECT_NE(service->GetConfig<TestShopConfig>(Guid::Parse(Shop)), nullptr);
    // A config that fails on one member is left out altogether, not installed with that member at
    // its default.
    EXPECT_FALSE(service->HasConfig(Guid::Parse("12121212121212121212121212121212")));

    const auto& errors = service->LoadErrors();
    // An ASSERT, since the indexed reads below need four entries. They come in the order in which
    // the assets were added.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("Configs/Broken.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Configs/Mistyped.json"), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("MaxLives: expected a whole number, got a string"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("NoSuchConfig"), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("Configs/Twin.json"), std::string::npos) << errors[3];
    EXPECT_EQ(Reports("PreloadConfigsFailed").size(), 4u);
}

TEST_F(ConfigServiceTest, AMissingRequiredConfigStopsTheGameWithAClearError) {
    // Registered ahead of the load, because the load is what checks the requirement.
    service->Types().Register<RequiredTestConfig>(Requirement::Required);
    AddStandardConfigs();
    // The JSON breaks off before the class name, so the file cannot say which config it held. The
    // class in the error must therefore come from the registration, and the path from the load
    // failure.
    AddFile("Required", "56565656565656565656565656565656", R"({"$id": "56565656565656565656565656565656", "$type": )");
    WriteCatalog();

    // Called directly so that the task itself can be inspected. It is already faulted on return,
    // without a tick.
    auto task = service->PreloadConfigs();
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
        // ADD_FAILURE does not leave the test, so the checks after the catch still run.
        ADD_FAILURE() << "no error";
    } catch (const RequiredConfigMissingError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("cannot start without these configs: RequiredTestConfig"), std::string::npos) << message;
        EXPECT_NE(message.find("Configs/Required.json"), std::string::npos) << "names why: " << message;
    }
    EXPECT_EQ(Reports("RequiredConfigMissing").size(), 1u);
    EXPECT_NE(service->GetConfig<TestLivesConfig>(Guid::Parse(LivesA)), nullptr) << "the others are still loaded";
}

// The counterpart of the test above: one loaded asset meets the requirement, even without any
// members.
TEST_F(ConfigServiceTest, ARequiredConfigThatLoadedLetsTheGameGoOn) {
    service->Types().Register<RequiredTestConfig>(Requirement::Required);
    AddConfig("Required", "56565656565656565656565656565656", "RequiredTestConfig", {});
    EXPECT_TRUE(Preload());
}

TEST_F(ConfigServiceTest, ACatalogueWithoutConfigsLoadsNothingAndSaysSo) {
    // Labelled only "texts", so the preload finds no config. That counts as a failure, not as an
    // empty success.
    AddFile("Other", LivesA, "{}", {"texts"});
    EXPECT_FALSE(Preload());
    EXPECT_FALSE(service->HasLoadedConfigs());
    ASSERT_EQ(Reports("PreloadLocationsFailed").size(), 1u);
    // With position 0, rfind can match only at the start, so this tests the prefix and leaves the
    // rest of the text open.
    EXPECT_EQ(Reports("PreloadLocationsFailed")[0].rfind("Failed to load config locations", 0), 0u);
}

TEST_F(ConfigServiceTest, ALocalOverrideInstallsTheReplacementUnderTheReplacedId) {
    AddStandardConfigs();
    service->SetSingletonConfigRefs({SerializableGuid(LivesA)});
    ASSERT_TRUE(Preload());
    // After the swap only this address is compared; the test does not read through the pointer
    // again.
    auto* original = service->GetConfig<TestLivesConfig>(Guid::Parse(LivesA));

    // The second member is the id to replace, the third the id of the config that takes its place.
    // The two entries that cannot work come first, so the swap also shows that a failed entry does
    // not stop the next.
    ConfigOverrideEntry missingValue{{}, SerializableGuid(LivesA), SerializableGuid(Unknown)};
    ConfigOverrideEntry missingKey{{}, SerializableGuid(Unknown), SerializableGuid(LivesB)};
    ConfigOverrideEntry swap{{}, SerializableGuid(LivesA), SerializableGuid(LivesB)};
    auto task = service->ApplyOverrides({missingValue, missingKey, swap});
    ASSERT_TRUE(task.IsCompletedSuccessfully());

    auto* replacement = service->GetConfig<TestLivesConfig>(Guid::Parse(LivesA));
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement, original);
    EXPECT_EQ(replacement->MaxLives, 9) << "B's values";
    // The replacement has two identities: Id, ToStringId and RuntimeOverrideId answer with LivesA,
    // the id it took over, while GetGuid still answers with LivesB.
    EXPECT_EQ(replacement->Id(), Guid::Parse(LivesA));
    EXPECT_EQ(replacement->ToStringId(), LivesA);
    ASSERT_TRUE(replacement->RuntimeOverrideId.has_value());
    EXPECT_EQ(*replacement->RuntimeOverrideId, Guid::Parse(LivesA));
    EXPECT_EQ(replacement->GetGuid(), SerializableGuid(LivesB)) << "its own asset GUID is kept";
    EXPECT_FALSE(service->HasConfig(Guid::Parse(LivesB))) << "B was never loaded under its own id";
    EXPECT_EQ(service->GetConfigSingleton<TestLivesConfig>(), replacement);
    // Still one entry: the replacement takes the original's place in the list instead of joining
    // it.
    ASSERT_EQ(service->GetConfigs<TestLivesConfig>().size(), 1u);
    EXPECT_EQ(service->GetConfigs<TestLivesConfig>()[0], replacement);
    // The reference holds LivesA and the config's own GUID is LivesB, so the comparison has to go
    // by Id. References to the old id keep matching after an override.
    EXPECT_TRUE(VTAssetReferenceConfig<TestLivesConfig>(SerializableGuid(LivesA)) == replacement);

    // missingValue ends in NoConfigFound, as there is no config to install; missingKey ends in
    // NoConfigValueFound, as nothing is loaded under the id to replace.
    EXPECT_EQ(Reports("NoConfigFound").size(), 1u);
    EXPECT_EQ(Reports("NoConfigFound")[0].rfind(std::string("Could not find override config for guid: ") + Unknown, 0), 0u);
    EXPECT_EQ(Reports("NoConfigValueFound"),
              (std::vector<std::string>{std::string("Could not find value to override for guid: ") + Unknown}));
}

TEST_F(ConfigServiceTest, PatchedCopiesTakeThePlacesOfTheLoadedConfigs) {
    AddStandardConfigs();
    service->SetSingletonConfigRefs({SerializableGuid(LivesA)});
    ASSERT_TRUE(Preload());

    // Copying carries the id over, and the id decides which loaded config gets replaced.
    auto copy = std::make_unique<TestLivesConfig>(*service->GetConfig<TestLivesConfig>(Guid::Parse(LivesA)));
    copy->MaxLives = 42;
    auto stranger = std::make_unique<TestShopConfig>();
    stranger->SetGuid(SerializableGuid(Unknown));
    std::vector<std::unique_ptr<VTConfig>> copies;
    copies.push_back(std::move(copy));
    copies.push_back(std::move(stranger));
    // Ownership passes to the service here, so the checks below look the configs up again.
    service->ReplaceConfigs(std::move(copies));

    // The id lookup, the singleton and the class list must each lead to the new object; one left
    // behind would still show 7.
    EXPECT_EQ(service->GetConfig<TestLivesConfig>(Guid::Parse(LivesA))->MaxLives, 42);
    EXPECT_EQ(service->GetConfigSingleton<TestLivesConfig>()->MaxLives, 42);
    EXPECT_EQ(service->GetConfigs<TestLivesConfig>()[0]->MaxLives, 42);
    EXPECT_FALSE(service->HasConfig(Guid::Parse(Unknown))) << "a copy of a config that is not loaded is dropped";
    EXPECT_EQ(Reports("InvalidConfigId").size(), 1u);
}

TEST_F(ConfigServiceTest, ConfigsPrintTheirClassNameAndId) {
    AddStandardConfigs();
    ASSERT_TRUE(Preload());
    EXPECT_EQ(service->GetConfig<VTConfig>(Guid::Parse(Shop))->ToString(),
              "TestShopConfig: Shop (cccccccc-cccc-cccc-cccc-cccccccccc03)");
    // Without a name the id follows the class directly, with no parentheses.
    TestShopConfig unnamed;
    unnamed.SetGuid(SerializableGuid(Shop));
    EXPECT_EQ(unnamed.ToString(), "TestShopConfig: cccccccc-cccc-cccc-cccc-cccccccccc03");

    auto* shop = service->GetConfig<VTConfig>(Guid::Parse(Shop));
    // Only class and id count: unnamed has neither the name nor the items of the loaded shop.
    EXPECT_TRUE(VTConfig::AreEqual(shop, &unnamed)) << "same class, same id";
    TestLivesConfig otherClass;
    otherClass.SetGuid(SerializableGuid(Shop));
    EXPECT_FALSE(VTConfig::AreEqual(shop, &otherClass));
    EXPECT_FALSE(VTConfig::AreEqual(shop, nullptr));
    EXPECT_TRUE(VTConfig::AreEqual(nullptr, nullptr));
}

TEST_F(ConfigServiceTest, TheShippedConfigAssetsAllLoad) {
    engine::AssetCatalog shipped{PARLOR_ASSETS_DIR};
    // Registration comes before the load, since an asset of an unknown class is a load error.
    GameRegistrations::RegisterConfigs(*service);
    service->SetAssetCatalog(&shipped);
    auto task = service->PreloadConfigs();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // The first load error serves as the failure message; the empty check keeps index 0 from being
    // read when there is none.
    EXPECT_TRUE(task.Result()) << (service->LoadErrors().empty() ? "" : service->LoadErrors()[0]);
    EXPECT_FALSE(service->GetConfigs<ConfigOverrideMappingConfig>().empty());
}

}  // namespace parlor::configservicetest
