#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Main/GameSingletonConfigs.h"
#include "Game/Modules/PlayerProfile/PlayerProfileConfig.h"
#include "Services/AdsService/AdServiceConfig.h"
#include "Services/AdsService/AdsService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "engine/storage/PreferencesStore.h"
#include "support/BootSceneFixture.h"

namespace parlor::shippedconfigsboottest {

class ShippedConfigsBootTest : public test::BootSceneTest {};

TEST_F(ShippedConfigsBootTest, TheAdsConfigAndTheProfileConfigAreSingletonsOfTheShippedGame) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    auto& configs = Find<ConfigService>();
    const auto* ads = configs.GetConfigSingleton<AdServiceConfig>();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->AdsEnabled);
    EXPECT_TRUE(Find<AdsService>().IsConsentFlowBegun()) << "the start-up took the ads branch";
    const auto* profile = configs.GetConfigSingleton<PlayerProfileConfig>();
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(profile->DefaultAvatar.Uuid().IsEmpty());
}

TEST_F(ShippedConfigsBootTest, AnOlderSaveIsGivenTheShippedDefaultAvatarByItsMigration) {
    {
        GameMetaModelContainer save;  // no migration applied yet
        nlohmann::json json;
        save.ToJson(json);
        engine::PreferencesStore store(data.Root());
        store.SetString("Container_GameMetaModelContainer", json.dump());
        store.Save();
    }
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    auto meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
    ASSERT_TRUE(meta);
    const auto* profile = Find<ConfigService>().GetConfigSingleton<PlayerProfileConfig>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(meta->PlayerProfileModel.SelectedAvatarId, profile->DefaultAvatar.Uuid());
}

}  // namespace parlor::shippedconfigsboottest
