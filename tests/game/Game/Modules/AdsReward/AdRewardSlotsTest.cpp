#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/AdsReward/CreateAdRewardSlotCommand.h"
#include "Game/Modules/AdsReward/DismissAdRewardSlotCommand.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Services/AdsService/AdsService.h"
#include "support/MetaGameFixture.h"

namespace parlor {
namespace {

using C = ResourceConfigConstants;

class AdRewardSlotsTest : public test::MetaGameTest {
protected:
    void StartWithAds(std::optional<bool> adsEnabled) {
        ads = &AddService<AdsService>();
        if (adsEnabled)
            extraConfigs.push_back({"AdServiceConfig", "ad5ad5ad5ad5ad5ad5ad5ad5ad5ad5ad", "AdServiceConfig", {{"AdsEnabled", *adsEnabled}}, true});
        Start();
    }
    std::vector<AdRewardSlotId> Pending() {
        std::vector<AdRewardSlotId> slots;
        for (const auto& slot : Meta()->AdsRewardModel.RewardedAdSlots) slots.push_back(slot.SlotId);
        return slots;
    }

    AdsService* ads = nullptr;
};

TEST_F(AdRewardSlotsTest, DismissingDropsOnlyThatPendingSlotAndRefusesASlotThatHoldsNone) {
    StartWithAds(true);
    auto& dismissWin = DismissAdRewardSlotCommandExtensions::GetDismissAdRewardSlotCommand(Commands(), AdRewardSlotId::WinScreenIncreaseReward);
    EXPECT_EQ(RefusalNow(dismissWin), "No reward with SlotId found");
    for (AdRewardSlotId slot : {AdRewardSlotId::TestOrCheat, AdRewardSlotId::WinScreenIncreaseReward})
        CreateAdRewardSlotCommandExtensions::ExecuteCreateAdRewardSlotCommand(Commands(), slot, ResourceCollection({ResourceData(C::Coins, 40)}));
    const int coins = Amount(C::Coins);
    EXPECT_EQ(RefusalNow(dismissWin), "");
    dismissWin.Execute();
    EXPECT_EQ(Pending(), std::vector<AdRewardSlotId>{AdRewardSlotId::TestOrCheat});
    EXPECT_EQ(Amount(C::Coins), coins) << "nothing is granted";
    EXPECT_EQ(RefusalNow(dismissWin), "No reward with SlotId found");
}

TEST_F(AdRewardSlotsTest, TheUnavailableReasonNamesWhatIsMissingAndIsNoneWhenAnAdIsReady) {
    StartWithAds(std::nullopt);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>(AdsService::NoAdConfigReason));
    EXPECT_FALSE(ads->IsAdAvailable());
}

TEST_F(AdRewardSlotsTest, TheUnavailableReasonFollowsTheConfigAndTheReadyAd) {
    StartWithAds(true);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>(AdsService::StackNotStartedReason))
        << "the consent flow that starts the ad SDK has not begun";
    ads->SetRewardedAdReady(false);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>(AdsService::NoAdReadyReason));
    ads->SetRewardedAdReady(true);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::nullopt);
    EXPECT_TRUE(ads->IsAdAvailable());
}

TEST_F(AdRewardSlotsTest, DisabledAdsAreTheReasonEvenWithAnAdReady) {
    StartWithAds(false);
    ads->SetRewardedAdReady(true);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>(AdsService::AdsDisabledReason));
}

}  // namespace
}  // namespace parlor
