/*
 * Drives a rewarded-ad button from setup through the tap to the ad's answer and checks what the
 * player sees and receives. The button needs an available ad and a pending reward slot in the meta
 * model, and otherwise stays transparent and inert. A tap locks it while the ad runs; a reward
 * empties the slot and leaves it locked, while a failed or closed ad unlocks it for another try.
 * The fixture controls both sides, setting the ad service's readiness and answers and creating or
 * removing slots in the model.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/AdsReward/CreateAdRewardSlotCommand.h"
#include "Services/AdsService/AdServiceConfig.h"
#include "Services/AdsService/AdsService.h"
#include "Ui/Components/Ads/RewardedAdButtonWidget.h"
#include "Ui/Components/UiButton.h"
#include "engine/ui/CanvasGroup.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor::rewardedadbuttonwidgettest {

using C = ResourceConfigConstants;

class RewardedAdButtonWidgetTest : public test::MetaWidgetsTest {
protected:
    // The service is added in the constructor so that it exists before SetUp starts the widgets.
    RewardedAdButtonWidgetTest() { ads = &AddService<AdsService>(); }
    void SetUp() override {
        // The config has to be in extraConfigs before StartWidgets runs. Its single threshold is
        // what the "below the level threshold" case relies on.
        if (withAdConfig)
            extraConfigs.push_back({"AdServiceConfig", "ad5ad5ad5ad5ad5ad5ad5ad5ad5ad5ad", "AdServiceConfig",
                                    {{"LevelThresholds", nlohmann::json::parse(R"([{"SlotId": 1, "Threshold": 3}])")}}, true});
        StartWidgets();
        RegisterTemplateAsset(MetaWidgetTemplates::ResourceCellAsset, &MetaWidgetTemplates::BuildResourceCell);
        ads->SetRewardedAdReady(true);
    }
    void CreateSlot(AdRewardSlotId slot, const ResourceCollection& rewards) {
        CreateAdRewardSlotCommandExtensions::ExecuteCreateAdRewardSlotCommand(Commands(), slot, rewards);
    }
    // Without a value for shown the button displays the slot's own rewards. A value changes the
    // display only and never what is granted.
    RewardedAdButtonWidget* Button(AdRewardSlotId slot, std::optional<ResourceCollection> shown = std::nullopt) {
        return Make<RewardedAdButtonWidget>(MetaWidgetTemplates::RewardedAdButton,
                                            [slot, shown](RewardedAdButtonWidget& w) { w.Setup(slot, shown); });
    }
    static engine::CanvasGroup& Group(RewardedAdButtonWidget& button) { return *button.GetViews().Group.Get(); }
    void Tap(RewardedAdButtonWidget& button) {
        button.GetViews().AdClaimButton.Get()->InvokeClick();
        // The ad's answer does not arrive within the click itself, so a few frames must pass
        // before the result can be checked.
        for (int i = 0; i < 5; ++i) Tick();
    }
    std::size_t PendingSlots() { return Meta()->AdsRewardModel.RewardedAdSlots.size(); }

    AdsService* ads = nullptr;
    bool withAdConfig = true;
    const ResourceCollection coins{ResourceData(C::Coins, 40)};
};

class RewardedAdButtonWithoutAdConfigTest : public RewardedAdButtonWidgetTest {
protected:
    // GoogleTest runs SetUp after all constructors, so clearing the flag here is early enough to
    // keep the config out. The base class sets it to true first.
    RewardedAdButtonWithoutAdConfigTest() { withAdConfig = false; }
};

// The slot is pushed straight into the model, past the command that would normally create it.
// SetUp has already marked an ad as ready, so the missing config is the one thing that makes
// IsAdAvailable false. The tap must leave the slot pending, since no ad was shown for it.
TEST_F(RewardedAdButtonWithoutAdConfigTest, NoAdIsAvailableAndTheButtonStaysTransparent) {
    // No slot can be created without the config; one left in the save still shows nothing.
    Meta()->AdsRewardModel.RewardedAdSlots.push_back({AdRewardSlotId::TestOrCheat, coins});
    EXPECT_FALSE(ads->IsAdAvailable());
    RewardedAdButtonWidget* button = Button(AdRewardSlotId::TestOrCheat);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->CanShowAd());
    EXPECT_FLOAT_EQ(Group(*button).Alpha(), 0);
    Tap(*button);
    EXPECT_EQ(ads->RewardedAdsShown(), 0);
    EXPECT_EQ(PendingSlots(), 1u);
}

TEST_F(RewardedAdButtonWidgetTest, WithoutAReadyAdOrAPendingSlotOrBelowItsLevelsTheButtonIsTransparentAndInert) {
    struct Case {
        const char* name;
        bool adReady;
        bool slot;
        AdRewardSlotId slotId;
    };
    // In this order: each case adds what the one before lacked.
    const std::vector<Case> cases = {
        {"no slot", true, false, AdRewardSlotId::TestOrCheat},
        {"no ad", false, true, AdRewardSlotId::TestOrCheat},
        {"below the level threshold", true, true, AdRewardSlotId::WinScreenIncreaseReward},
    };
    for (const Case& c : cases) {
        // Slots stay in the model from one case to the next, so the case without a slot has to run
        // first. Slot and readiness are both set before the button is made, which lets its setup
        // see the state under test.
        if (c.slot) CreateSlot(c.slotId, coins);
        ads->SetRewardedAdReady(c.adReady);
        RewardedAdButtonWidget* button = Button(c.slotId);
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_FALSE(button->CanShowAd()) << c.name;
        EXPECT_FLOAT_EQ(Group(*button).Alpha(), 0) << c.name;
        EXPECT_FALSE(Group(*button).Interactable() || Group(*button).BlocksRaycasts()) << c.name;
        EXPECT_TRUE(button->ShownRewards().IsEmpty()) << c.name;
        Tap(*button);
        EXPECT_EQ(ads->RewardedAdsShown(), 0) << c.name;
    }
}

TEST_F(RewardedAdButtonWidgetTest, ARewardedAdGrantsTheSlotsOwnRewardsOnceAndLeavesTheButtonUntappable) {
    CreateSlot(AdRewardSlotId::TestOrCheat, coins);
    // The shown amount, 80, differs from the slot's 40 on purpose: if the button granted what it
    // displays, both the signal's result and the balance would give it away.
    const ResourceCollection doubled({ResourceData(C::Coins, 80)});
    RewardedAdButtonWidget* button = Button(AdRewardSlotId::TestOrCheat, doubled);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->CanShowAd());
    EXPECT_FLOAT_EQ(Group(*button).Alpha(), 1);
    EXPECT_EQ(button->ShownRewards(), doubled) << "the override is shown";
    Screenshot("rewarded_ad_button");

    int granted = 0;
    engine::Connection connection =
        button->RewardGranted().Connect([&](const GrantAdRewardSlotCommand::Result& result, const CommandContext&) {
            EXPECT_EQ(result.GrantedRewards, coins);
            ++granted;
        });
    // The balance is measured as a difference, so the test does not depend on what the player
    // starts with.
    const int before = Amount(C::Coins);
    Tap(*button);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Amount(C::Coins), before + 40) << "the slot's own rewards are granted";
    EXPECT_EQ(PendingSlots(), 0u);
    EXPECT_FALSE(Group(*button).Interactable());
    // The slot is used up and the group is locked, so this tap must neither show a second ad nor
    // grant again.
    Tap(*button);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(ads->RewardedAdsShown(), 1);
}

TEST_F(RewardedAdButtonWidgetTest, AnAdThatEndsWithoutRewardOrFailsMakesTheButtonTappableAgainAndGrantsNothing) {
    struct Case {
        const char* name;
        ShowAdOutcome outcome;
        bool failWithError;
    };
    // One button and one slot go through all three endings in turn, so each has to leave the
    // button fit for the next. The last case pairs a Rewarded outcome with an error: the error
    // must win and nothing may be granted.
    const std::vector<Case> cases = {{"closed without reward", ShowAdOutcome::ClosedWithoutReward, false},
                                     {"display failed", ShowAdOutcome::DisplayFailed, false},
                                     {"task faulted", ShowAdOutcome::Rewarded, true}};
    CreateSlot(AdRewardSlotId::TestOrCheat, coins);
    RewardedAdButtonWidget* button = Button(AdRewardSlotId::TestOrCheat);
    ASSERT_NE(button, nullptr);
    int granted = 0;
    engine::Connection connection =
        button->RewardGranted().Connect([&](const GrantAdRewardSlotCommand::Result&, const CommandContext&) { ++granted; });
    const int before = Amount(C::Coins);
    for (const Case& c : cases) {
        ads->SetRewardedAnswer(c.outcome, 0.0, c.failWithError);
        // The click is sent without the Tap helper because the lock must be seen before the first
        // frame passes. Tap would already have run the ad to its end.
        button->GetViews().AdClaimButton.Get()->InvokeClick();
        EXPECT_FALSE(Group(*button).Interactable()) << c.name << ": no second tap while the ad runs";
        for (int i = 0; i < 5; ++i) Tick();
        EXPECT_TRUE(Group(*button).Interactable()) << c.name;
    }
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(Amount(C::Coins), before);
    EXPECT_EQ(PendingSlots(), 1u);
    // Three failed attempts leave one report under this title, so not every ending without a
    // reward is reported as a failure.
    EXPECT_EQ(Reports(RewardedAdButtonWidget::AdFailedTitle).size(), 1u);
}

TEST_F(RewardedAdButtonWidgetTest, ASlotGoneWhileTheAdPlayedIsReportedAsNotGrantedWithoutThrowing) {
    CreateSlot(AdRewardSlotId::TestOrCheat, coins);
    RewardedAdButtonWidget* button = Button(AdRewardSlotId::TestOrCheat);
    ASSERT_NE(button, nullptr);
    int granted = 0;
    std::vector<std::string> notGranted;
    engine::Connection grants =
        button->RewardGranted().Connect([&](const GrantAdRewardSlotCommand::Result&, const CommandContext&) { ++granted; });
    engine::Connection refusals = button->RewardNotGranted().Connect([&](const std::string& reason) { notGranted.push_back(reason); });
    // The answer is delayed so that there is a moment with the ad running in which the slot can
    // vanish.
    ads->SetRewardedAnswer(ShowAdOutcome::Rewarded, 0.5);
    const int before = Amount(C::Coins);
    button->GetViews().AdClaimButton.Get()->InvokeClick();
    // Clearing comes after the click, when the button has already accepted the tap. The ad then
    // ends as Rewarded, but the grant finds no slot, and the refusal must reach both the signal
    // and the report with the same reason.
    Meta()->AdsRewardModel.RewardedAdSlots.clear();
    // Tap's five frames would end before the delayed answer, so the test waits much longer here.
    for (int i = 0; i < 60; ++i) Tick();
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(notGranted, std::vector<std::string>{"No reward pending"});
    EXPECT_EQ(Reports(RewardedAdButtonWidget::NotGrantedTitle), std::vector<std::string>{"No reward pending"});
    EXPECT_EQ(Amount(C::Coins), before);
}

}  // namespace parlor::rewardedadbuttonwidgettest
