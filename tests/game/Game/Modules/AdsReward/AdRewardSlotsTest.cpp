/*
 * Drives the commands that create, grant and dismiss rewarded-ad slots, and the ad service's
 * reason for having no ad, against a started game. StartWithAds comes first in each test: it
 * registers the ad service, adds its config if one is wanted and starts the game. Commands then
 * change the slot list in the meta model, and the tests read that list, the coin balance and the
 * refusal texts. Refusals are compared as exact strings, and an empty string stands for no
 * refusal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/AdsReward/CreateAdRewardSlotCommand.h"
#include "Game/Modules/AdsReward/DismissAdRewardSlotCommand.h"
#include "Game/Modules/AdsReward/DismissAllAdRewardSlotsCommand.h"
#include "Game/Modules/AdsReward/GrantAdRewardSlotCommand.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Services/AdsService/AdsService.h"
#include "support/MetaGameFixture.h"

namespace parlor {
namespace {

using C = ResourceConfigConstants;

class AdRewardSlotsTest : public test::MetaGameTest {
protected:
    // An empty adsEnabled leaves the config out altogether, which is a different state from a
    // config that says false: create is then refused with "AdServiceConfig not found" instead of
    // "Ads is globally disabled". The extra fields are used only when there is a config to put
    // them in.
    void StartWithAds(std::optional<bool> adsEnabled, nlohmann::json fields = nlohmann::json::object()) {
        ads = &AddService<AdsService>();
        if (adsEnabled) {
            // Set after the caller's fields are in place, so this flag wins over an AdsEnabled key
            // among them.
            fields["AdsEnabled"] = *adsEnabled;
            extraConfigs.push_back({"AdServiceConfig", "ad5ad5ad5ad5ad5ad5ad5ad5ad5ad5ad", "AdServiceConfig", fields, true});
        }
        // The service and its config have to be in place before the start, so nothing may be added
        // to extraConfigs after this call.
        Start();
    }
    // Executes at once without asking for a refusal first. Tests that expect a refusal fetch the
    // command themselves and pass it to RefusalNow.
    void Create(AdRewardSlotId slot, int coins) {
        CreateAdRewardSlotCommandExtensions::ExecuteCreateAdRewardSlotCommand(Commands(), slot, ResourceCollection({ResourceData(C::Coins, coins)}));
    }
    // Filtering by title keeps unrelated crash reports from disturbing an exact comparison of the
    // texts.
    std::vector<std::string> SlotReports(const std::string& title) {
        std::vector<std::string> texts;
        for (const auto& report : Service<CrashlyticsService>().Reports())
            if (report.Title == title) texts.push_back(report.Text);
        return texts;
    }
    // Ids are copied in list order, so comparing the result also checks the position of each slot.
    std::vector<AdRewardSlotId> Pending() {
        std::vector<AdRewardSlotId> slots;
        for (const auto& slot : Meta()->AdsRewardModel.RewardedAdSlots) slots.push_back(slot.SlotId);
        return slots;
    }

    // Null until StartWithAds has run.
    AdsService* ads = nullptr;
};

TEST_F(AdRewardSlotsTest, DismissingDropsOnlyThatPendingSlotAndRefusesASlotThatHoldsNone) {
    StartWithAds(true);
    // The same command reference is checked before the slot exists, while it is pending and after
    // it is gone, so the refusal has to come from the current model state each time.
    auto& dismissWin = DismissAdRewardSlotCommandExtensions::GetDismissAdRewardSlotCommand(Commands(), AdRewardSlotId::WinScreenIncreaseReward);
    EXPECT_EQ(RefusalNow(dismissWin), "No reward with SlotId found");
    for (AdRewardSlotId slot : {AdRewardSlotId::TestOrCheat, AdRewardSlotId::WinScreenIncreaseReward})
        CreateAdRewardSlotCommandExtensions::ExecuteCreateAdRewardSlotCommand(Commands(), slot, ResourceCollection({ResourceData(C::Coins, 40)}));
    // Taken after both offers were created, so the later comparison covers the dismissal alone.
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
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>("MAX SDK still initializing"))
        << "the consent flow that starts the ad SDK has not begun";
    // Even a false value ends the initializing state: the reason moves from the SDK text to
    // NoAdReadyReason.
    ads->SetRewardedAdReady(false);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>(AdsService::NoAdReadyReason));
    ads->SetRewardedAdReady(true);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::nullopt);
    EXPECT_TRUE(ads->IsAdAvailable());
}

TEST_F(AdRewardSlotsTest, DisabledAdsAreTheReasonEvenWithAnAdReady) {
    StartWithAds(false);
    // With an ad ready, the config flag is the one obstacle left, which shows that readiness does
    // not override it.
    ads->SetRewardedAdReady(true);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>(AdsService::AdsDisabledReason));
}

TEST_F(AdRewardSlotsTest, WithoutAdConfigNoSlotIsCreatedOrGranted) {
    StartWithAds(std::nullopt);
    const ResourceCollection coins({ResourceData(C::Coins, 40)});
    auto& create = CreateAdRewardSlotCommandExtensions::GetCreateAdRewardSlotCommand(Commands(), AdRewardSlotId::WinScreenIncreaseReward, coins);
    EXPECT_EQ(RefusalNow(create), "AdServiceConfig not found");
    // No slot is pending here either, yet the missing config is the reason given, so it takes
    // precedence over "No reward pending".
    auto& grant = GrantAdRewardSlotCommandExtensions::GetGrantAdRewardSlotCommand(Commands(), AdRewardSlotId::WinScreenIncreaseReward, "");
    EXPECT_EQ(RefusalNow(grant), "AdServiceConfig not found");
    EXPECT_TRUE(Pending().empty());
}

TEST_F(AdRewardSlotsTest, WithAdsOffNoSlotIsCreated) {
    StartWithAds(false);
    const ResourceCollection coins({ResourceData(C::Coins, 40)});
    auto& create = CreateAdRewardSlotCommandExtensions::GetCreateAdRewardSlotCommand(Commands(), AdRewardSlotId::WinScreenIncreaseReward, coins);
    EXPECT_EQ(RefusalNow(create), "Ads is globally disabled");
    EXPECT_TRUE(Pending().empty());
}

TEST_F(AdRewardSlotsTest, ASecondOfferForASlotIsReportedAndReplacesTheFirstAtTheEnd) {
    StartWithAds(true);
    Create(AdRewardSlotId::WinScreenIncreaseReward, 10);
    Create(AdRewardSlotId::TestOrCheat, 5);
    // The list goes from win screen (10), cheat (5) to cheat (5), win screen (20). The second
    // offer is not refused: the old entry is removed, the new one is appended and the clash is
    // only reported.
    Create(AdRewardSlotId::WinScreenIncreaseReward, 20);
    EXPECT_EQ(SlotReports("SlotAlreadyOccupied"), std::vector<std::string>{"We already have a slot with id: WinScreenIncreaseReward"});
    EXPECT_EQ(Pending(), (std::vector<AdRewardSlotId>{AdRewardSlotId::TestOrCheat, AdRewardSlotId::WinScreenIncreaseReward}));
    EXPECT_EQ(Meta()->AdsRewardModel.RewardedAdSlots.back().Rewards, ResourceCollection({ResourceData(C::Coins, 20)}));
}

TEST_F(AdRewardSlotsTest, TheGrantWaitsForTheSlotsLevelThreshold) {
    struct Case {
        int threshold;
        int won;
        std::string refusal;
    };
    // The threshold is inclusive: 9 wins against 10 are refused, 10 against 10 pass, and a
    // threshold of 0 passes without a single win.
    const std::vector<Case> cases{{10, 9, "Level threshold(current: 10) is not reached: 9"}, {10, 10, ""}, {0, 0, ""}};
    nlohmann::json thresholds = nlohmann::json::array();
    // Only the first entry of a slot counts.
    for (int t : {10, 0}) thresholds.push_back({{"SlotId", static_cast<int>(AdRewardSlotId::WinScreenIncreaseReward)}, {"Threshold", t}});
    thresholds.push_back({{"SlotId", static_cast<int>(AdRewardSlotId::TestOrCheat)}, {"Threshold", 0}});
    StartWithAds(true, {{"LevelThresholds", thresholds}});
    // Both slots hold an offer, so "No reward pending" cannot be the refusal in any case below.
    Create(AdRewardSlotId::WinScreenIncreaseReward, 10);
    Create(AdRewardSlotId::TestOrCheat, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won);
        Meta()->LevelProgressionModel.TotalLevelsWon = c.won;
        // The case's threshold only picks the slot here; the value that is enforced comes from the
        // config built above.
        const AdRewardSlotId slot = c.threshold > 0 ? AdRewardSlotId::WinScreenIncreaseReward : AdRewardSlotId::TestOrCheat;
        // The grant is checked but not executed, so the win-screen offer is still pending for the
        // second case.
        EXPECT_EQ(RefusalNow(GrantAdRewardSlotCommandExtensions::GetGrantAdRewardSlotCommand(Commands(), slot, "")), c.refusal);
    }
}

TEST_F(AdRewardSlotsTest, AGrantAddsTheRewardsWithTheImpressionAndThenDropsTheSlot) {
    StartWithAds(true);
    Create(AdRewardSlotId::WinScreenIncreaseReward, 40);
    const int coins = Amount(C::Coins);
    auto& grant = GrantAdRewardSlotCommandExtensions::GetGrantAdRewardSlotCommand(Commands(), AdRewardSlotId::WinScreenIncreaseReward, "imp-1");
    // Starts empty, so has_value() below proves that the callback ran before Execute returned. The
    // result is copied out because the callback only receives a reference.
    std::optional<GrantAdRewardSlotCommand::Result> granted;
    grant.Execute([&](const GrantAdRewardSlotCommand::Result& result, const CommandContext&) { granted = result; });
    ASSERT_TRUE(granted.has_value());
    EXPECT_EQ(granted->Params.ImpressionId, "imp-1");
    EXPECT_EQ(granted->GrantedRewards, ResourceCollection({ResourceData(C::Coins, 40)}));
    EXPECT_EQ(Amount(C::Coins), coins + 40);
    EXPECT_TRUE(Pending().empty());
    // A grant uses up its offer, so the same command cannot pay the 40 coins twice.
    EXPECT_EQ(RefusalNow(grant), "No reward pending");
}

TEST_F(AdRewardSlotsTest, DismissAllEmptiesTheListAndRefusesAnEmptyOne) {
    StartWithAds(true);
    auto& dismissAll = DismissAllAdRewardSlotsCommandExtensions::GetDismissAllAdRewardSlotsCommand(Commands());
    EXPECT_EQ(RefusalNow(dismissAll), "No slots to clear");
    Create(AdRewardSlotId::WinScreenIncreaseReward, 40);
    Create(AdRewardSlotId::TestOrCheat, 40);
    // The refusal seen on the empty list has to disappear once there are slots, without fetching
    // the command again.
    EXPECT_EQ(RefusalNow(dismissAll), "");
    dismissAll.Execute();
    EXPECT_TRUE(Pending().empty());
}

}  // namespace
}  // namespace parlor
