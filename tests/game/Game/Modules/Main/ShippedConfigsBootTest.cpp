/*
 * Boots the shipped game and checks that its ads and profile configs load, that the ad stack
 * starts, and that reward slots do not survive a relaunch. Each test builds the game and runs it
 * to the main menu before looking anything up.
 */
#include <gtest/gtest.h>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/AdsReward/CreateAdRewardSlotCommand.h"
#include "Game/Modules/PlayerProfile/PlayerProfileConfig.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ModelContainerService/ModelContainerService.h"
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

TEST_F(ShippedConfigsBootTest, TheShippedAdUnitStartsTheAdStackAndARelaunchDropsLastRunsRewardSlots) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    // Only a failed start is ruled out, so an initialisation still under way at this point passes
    // too.
    EXPECT_NE(Find<AdsService>().InitState(), AdInitState::Failed) << Find<AdsService>().GetRewardedUnavailableReason().value_or("");
    CreateAdRewardSlotCommandExtensions::ExecuteCreateAdRewardSlotCommand(Find<CommandService>(), AdRewardSlotId::WinScreenIncreaseReward,
                                                                          ResourceCollection());
    // Proves that the slot exists before the relaunch. Otherwise the empty list at the end could
    // mean that it was never created.
    ASSERT_EQ(Find<ModelContainerService>().GetContainer<GameMetaModelContainer>()->AdsRewardModel.RewardedAdSlots.size(), 1u);
    Relaunch();
    ASSERT_LT(RunToMainMenu(), 5.0);
    // Services and model are looked up afresh, since a reference kept from before the relaunch
    // would belong to the earlier run.
    EXPECT_TRUE(Find<ModelContainerService>().GetContainer<GameMetaModelContainer>()->AdsRewardModel.RewardedAdSlots.empty());
}

}  // namespace parlor::shippedconfigsboottest
