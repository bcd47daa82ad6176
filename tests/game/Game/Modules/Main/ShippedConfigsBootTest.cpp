#include <gtest/gtest.h>

#include "Game/Modules/PlayerProfile/PlayerProfileConfig.h"
#include "Services/AdsService/AdServiceConfig.h"
#include "Services/AdsService/AdsService.h"
#include "Services/ConfigService/ConfigService.h"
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
    EXPECT_NE(configs.GetConfigSingleton<PlayerProfileConfig>(), nullptr) << "the avatars' migration reads it";
}

}  // namespace parlor::shippedconfigsboottest
