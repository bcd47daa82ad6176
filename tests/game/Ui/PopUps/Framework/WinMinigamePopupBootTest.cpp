/*
 * Opens the reward popup over a played level and follows it step by step: reveal, claim, star
 * gallery, then the choice between home, the next level and a newly unlocked game. The popup logs
 * each step as it starts, and the tests wait on that log before they tap or measure, so a tap
 * never comes before its step. Wins are either real, through the level's manager, or made up from
 * a result and a command chain; made-up ones are mostly opened after EndLevel, once the real level
 * is over. Lives, stars, scenes and the analytics journal show what the popup did beyond its own
 * views.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/AdsReward/GrantAdRewardSlotCommand.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/AdvanceUnlockSequenceCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionSequenceModel.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Game/Modules/RateUs/RateUsConfig.h"
#include "Services/AdsService/AdsService.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/Ads/RewardedAdButtonWidget.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidget.h"
#include "Ui/Components/StarGallery/StarGalleryContentWidget.h"
#include "Ui/Components/StarGallery/StarGalleryIndicatorWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/Framework/WinMinigamePopup.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"
#include "support/FixtureGameTest.h"
#include "support/FrameShot.h"
#include "support/FrameworkPopupProbe.h"
#include "support/AnalyticsJournal.h"

namespace parlor {
namespace {

using Steps = WinMinigamePopup::Steps;
using WinHandle = WinMinigamePopupReference::Handle;
using C = ResourceConfigConstants;

// The reward popup in the booted game over a started fixture level: opened as the level exit
// does, with a win result and chain made here, or by a real win with the new reward screen on.
class WinMinigamePopupBootTest : public test::FixtureGameTest {
protected:
    void SetUp() override {
        BootToMenu();
        // Set before the level starts and well before any win, because the flag is what lets a
        // real win end in this popup.
        StartGame()->UseNewRewardScreen = true;
        StartLevel();
    }
    // The shipped value back, whatever a case set.
    void TearDown() override {
        // The config can be missing when SetUp did not get far, and teardown still runs then,
        // hence the check.
        if (auto* config = Configs().GetConfigSingleton<StartGameConfig>()) config->UseNewRewardScreen = true;
    }
    ConfigService& Configs() { return ServiceLocator::Global().Get<ConfigService>(); }
    StartGameConfig* StartGame() { return Configs().GetConfigSingleton<StartGameConfig>(); }
    LevelProgressionDataProvider& Progression() { return ServiceLocator::Global().Get<LevelProgressionDataProvider>(); }
    GameMetaModelContainer& Meta() { return *Find<IModelContainerService>().GetContainer<GameMetaModelContainer>(); }
    int StarsHeld() { return ServiceLocator::Global().Get<InventoryDataProvider>().GetResourceAmount(C::Stars); }

    WinMinigameCommandResult Won(LevelDifficulty difficulty, int stars = 1) {
        WinMinigameCommandResult result;
        result.JustWonMiniGame = MiniGameType::ColumnSort;
        result.JustWonLevelDifficulty = difficulty;
        // A copy of the configured rewards, so replacing the stars leaves the provider's own
        // collection as it was. Nothing is granted to the inventory here: the result merely says
        // what was won.
        ResourceCollection rewards = Progression().GetLevelRewards(difficulty);
        rewards.Set(ResourceData(C::Stars, stars));
        result.Rewards = rewards;
        return result;
    }
    // A chain whose star grant reports an unlock of `game`.
    static CommandContext Unlocking(MiniGameType game) {
        CommandContext chain;
        // The popup learns of an unlock by finding this result among the chain's descendants, just
        // as if the grant of stars had run the command. An empty chain therefore means a win
        // without an unlock.
        auto unlock = std::make_shared<AdvanceUnlockSequenceCommand::Result>();
        unlock->Status.WillUnlockNextMinigame = true;
        unlock->Status.UnlockingMinigameType = game;
        chain.DescendentResults.push_back(unlock);
        return chain;
    }
    WinMinigamePopup* Open(const WinMinigameCommandResult& result, const CommandContext& chain = {}) {
        // Needs a level that has been started, since the manager is handed to the popup. Null
        // comes back for a timeout as well as for a failed open, so callers assert on it.
        engine::Task<WinHandle> open = PopupConstants::WinMinigamePopup.LoadAndOpen(result, chain, Manager(), nullptr);
        if (!TickUntil([&] { return open.IsCompleted(); }) || !open.IsCompletedSuccessfully()) return nullptr;
        return dynamic_cast<WinMinigamePopup*>(open.Result()->Popup());
    }
    // A real win: the level exit opens the popup.
    WinMinigamePopup* WinLevel() {
        // Marks the board solved and lets the manager judge it, so the whole way from win to popup
        // runs as in play. The evaluation isn't awaited; the popup's appearance within 900 frames,
        // 15 seconds at 60 a second, is the sign that it worked.
        Manager().model->solved = true;
        Manager().EvaluateWinLoseConditions(0).Forget();
        if (!TickUntil([this] { return Opened() != nullptr; }, 900)) return nullptr;
        return Opened();
    }
    // Closes the popup as its exits do, without leaving the level's scene.
    void Dismiss(WinMinigamePopup& popup) {
        popup.Close(VoidType{}, false).Forget();
        // Waiting until the popup is gone matters to the next round, as Opened() would otherwise
        // still find the old one. A failed assert leaves just this helper, not the test that
        // called it.
        ASSERT_TRUE(TickUntil([&] { return Opened() == nullptr; }));
    }
    // The playing level won and its popup closed, so that popups made up here open over a level
    // that has ended, as after every win.
    void EndLevel() {
        WinMinigamePopup* popup = WinLevel();
        ASSERT_NE(popup, nullptr);
        Dismiss(*popup);
    }
    WinMinigamePopup* Opened() { return test::FrameworkPopupProbe::Open<WinMinigamePopup>(*root); }
    bool TickUntilStep(const WinMinigamePopup& popup, const char* step, int frames = 900) {
        // HasStarted stays true once a step has begun, so waiting for a step that is already past
        // returns without trouble.
        return TickUntil([&] { return popup.HasStarted(step); }, frames);
    }
    // Frames from the start of one step to the start of the next, on the virtual clock.
    int FramesBetween(const WinMinigamePopup& popup, const char* from, const char* to) {
        // Gives -1 when the first step never starts and 900 when the second doesn't follow in
        // time. The count is exact only if the first step has not started before the call, because
        // it begins at the frame where that step is first seen.
        if (!TickUntilStep(popup, from)) return -1;
        int frames = 0;
        while (!popup.HasStarted(to) && frames < 900) {
            Tick();
            ++frames;
        }
        return frames;
    }
    static engine::RectTransform& Rect(engine::Component* component) {
        return *component->GetGameObject().GetComponent<engine::RectTransform>();
    }
    // An unset group counts as not shown. This looks at the active flag alone: a caption faded to
    // alpha 0 would still be shown in this sense.
    static bool Shown(const engine::Ref<engine::CanvasGroup>& group) { return group && group.Get()->GetGameObject().ActiveSelf(); }
    static std::string Amount(const engine::Ref<ResourceDataWidget>& cell) { return cell.Get()->AmountText()->GetText(); }
    // The reported exits of won levels, as "action/mini-game/toward/needed".
    std::vector<std::string> WinActions() {
        MainThreadHelper::Instance().Update();
        std::vector<std::string> actions;
        for (const nlohmann::json& event : ::parlor::test::JournalLines(data.Root())) {
            if (event.value("name", "") != "level_result:action_taken") continue;
            // An event may carry its values in a nested object or at its top level, and both are
            // read the same way.
            const nlohmann::json& p = event.contains("fields") ? event["fields"] : event;
            if (p.value("outcome", "") != "win") continue;
            // Absent values are made visible instead of failing: an event with the action home, no
            // game and no star counts becomes "home/none/-1/-1".
            const std::string game = p.value("unlocking_game_id", "");
            actions.push_back(p.value("action", "") + "/" + (game.empty() ? "none" : game) + "/" +
                              std::to_string(p.value("stars_toward_unlock", -1)) + "/" + std::to_string(p.value("stars_needed_for_unlock", -1)));
        }
        return actions;
    }
    bool SlotPending() {
        // Asks whether the slot could be granted now, without granting it. True thus means that an
        // offer is waiting, false that it was taken, dropped or never made.
        return GrantAdRewardSlotCommandExtensions::GetGrantAdRewardSlotCommand(Commands(), AdRewardSlotId::WinScreenIncreaseReward, std::string())
            .CanExecute();
    }
    static MinigameUnlockDecisionWidget* Decision(WinMinigamePopup& popup) {
        // Null until the unlock choice has been put into its container, so callers wait for it
        // before using the choice.
        return popup.GetViews().UnlockDecisionContainer.Get()->GetComponentInChildren<MinigameUnlockDecisionWidget>(true);
    }
    void SpendLives() {
        while (Lives() > 0) ConsumeMinigameLifeCommandExtensions::ExecuteConsumeMinigameLifeCommand(Commands());
    }
};

TEST_F(WinMinigamePopupBootTest, TheRevealShowsTheCaptionsOfTheDifficultyAndAHardWinCountsUpFromTheNormalReward) {
    struct Case {
        LevelDifficulty difficulty;
        bool hard, superHard, bonus;
    };
    // The bonus column is true for both harder levels: they first show the normal reward and then
    // count up, whereas a normal win shows its full reward at once.
    const std::vector<Case> cases = {{LevelDifficulty::Normal, false, false, false},
                                     {LevelDifficulty::Hard, true, false, true},
                                     {LevelDifficulty::SuperHard, false, true, true}};
    const ResourceCollection normal = Progression().GetLevelRewards(LevelDifficulty::Normal);
    // Played once for all rounds; each made-up win then opens over the same ended level.
    EndLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(static_cast<int>(c.difficulty)));
        const WinMinigameCommandResult won = Won(c.difficulty);
        WinMinigamePopup* popup = Open(won);
        ASSERT_NE(popup, nullptr);
        const WinMinigamePopup::Views& v = popup->GetViews();
        EXPECT_FALSE(v.CoinWidget.Get()->GetGameObject().ActiveSelf()) << "hidden until the reveal";
        // If a normal level gave 10 coins and a hard one 20, the hard win would open with 10 and
        // reach 20 in the bonus step. The views are read before the reveal, so this is the amount
        // the popup was prepared with.
        const ResourceCollection shownFirst = c.bonus ? normal : *won.Rewards;
        EXPECT_EQ(Amount(v.CoinWidget), ResourceDataWidget::AmountTextOf(shownFirst.Get(C::Coins)));
        EXPECT_EQ(FramesBetween(*popup, Steps::Reveal, Steps::FirstStarsBubble), 90) << "1.5 s at 60 frames a second";
        EXPECT_TRUE(v.CoinWidget.Get()->GetGameObject().ActiveSelf());
        EXPECT_TRUE(Shown(v.LevelCompleteText));
        EXPECT_EQ(v.LevelCompleteText.Get()->GetGameObject().GetComponentInChildren<engine::Text>()->GetText(), "Level complete!");
        EXPECT_EQ(Shown(v.LevelCompleteHardText), c.hard);
        EXPECT_EQ(Shown(v.LevelCompleteSuperHardText), c.superHard);
        if (c.difficulty == LevelDifficulty::Hard) test::FrameShot(*engine, "win_minigame_popup_reveal.png");
        ASSERT_TRUE(TickUntilStep(*popup, Steps::ClaimWait));
        // Reading the log at the claim is late enough: the bonus, if there is one, has begun by
        // then, so its absence for a normal win is certain.
        EXPECT_EQ(popup->HasStarted(Steps::DifficultyBonus), c.bonus);
        // The super hard win swaps the particle sprite, the others must keep theirs, so the
        // comparison has to come out true in a single round.
        EXPECT_EQ(v.HardLevelParticleIncreaseCoins.Get()->Config().sprite == v.SuperHardParticleSprite, c.superHard);
        // Leaves 40 frames, two thirds of a second, for the counting to reach its final number.
        Tick(40);
        EXPECT_EQ(v.CoinWidget.Get()->AmountText()->GetText(), std::to_string(won.Rewards->Get(C::Coins).Amount)) << "counted up to the won coins";
        EXPECT_EQ(Amount(v.StarWidget), std::to_string(won.Rewards->Get(C::Stars).Amount));
        EXPECT_EQ(v.HomeButtonNewGamesText.Get()->ActiveSelf(), Progression().HasNewlyUnlockedMinigames());
        Dismiss(*popup);
    }
}

TEST_F(WinMinigamePopupBootTest, TheFirstStarsBubbleShowsExactlyWhenThePlayersStarsAreTheWonOnesAndLeavesAtTheClaim) {
    // The rounds build on this zero: 0 won matches 0 held and shows the bubble, 1 won does not.
    // EndLevel is left out here because a real win could change the stars held.
    ASSERT_EQ(StarsHeld(), 0) << "no level won yet";
    struct Case {
        int wonStars;
        bool bubble;
    };
    for (const Case& c : std::vector<Case>{{0, true}, {1, false}}) {
        SCOPED_TRACE("won stars " + std::to_string(c.wonStars));
        WinMinigamePopup* popup = Open(Won(LevelDifficulty::Normal, c.wonStars));
        ASSERT_NE(popup, nullptr);
        // The bubble is made while the popup is prepared, so its presence can be checked at once,
        // and the round without one ends here.
        ASSERT_EQ(popup->TutorialBubble() != nullptr, c.bubble);
        if (!c.bubble) {
            Dismiss(*popup);
            continue;
        }
        engine::GameObject& bubble = *popup->TutorialBubble();
        EXPECT_FLOAT_EQ(bubble.GetTransform().LocalScale().x, 0);
        ASSERT_TRUE(TickUntilStep(*popup, Steps::FirstStarsBubble));
        // The scaling takes 18 frames at 60 a second, so 20 are enough to see its end value. The
        // same allowance is used for shrinking after the claim.
        Tick(20);
        EXPECT_NEAR(bubble.GetTransform().LocalScale().x, 1, 1e-3f) << "scaled in over 0.3 s";
        ASSERT_TRUE(TickUntilStep(*popup, Steps::ClaimWait));
        popup->OnClaimClicked();
        ASSERT_TRUE(TickUntilStep(*popup, Steps::Claimed));
        Tick(20);
        EXPECT_NEAR(bubble.GetTransform().LocalScale().x, 0, 1e-3f) << "gone with the claim";
        EXPECT_FALSE(bubble.ActiveInHierarchy()) << "hidden once shrunk, so its label leaves no dash behind";
        Dismiss(*popup);
    }
}

TEST_F(WinMinigamePopupBootTest, TheButtonsComeAfterTheRateUsPromptOnlyWithoutAnUnlockAndTheClaimStandsCentredWithoutAnAd) {
    RateUsConfig* rateUs = Configs().GetConfigSingleton<RateUsConfig>();
    ASSERT_NE(rateUs, nullptr);
    // With both minimums at zero, the number of levels won can't hold the prompt back, which
    // leaves the unlock as the difference between the rounds.
    rateUs->MinLevelsWon = 0;
    rateUs->MinLevelInProgression = 0;
    EndLevel();
    // Clears windows that the real win may have left open; one of them would spoil the checks on
    // the prompt below.
    Find<IUiManagerService>().CloseAllWindows();
    struct Case {
        const char* name;
        bool unlock;
        bool prompt;
    };
    for (const Case& c : std::vector<Case>{{"an unlock skips the prompt", true, false}, {"no unlock: the prompt first", false, true}}) {
        SCOPED_TRACE(c.name);
        WinMinigamePopup* popup = Open(Won(LevelDifficulty::Normal), c.unlock ? Unlocking(MiniGameType::ColumnSort) : CommandContext{});
        ASSERT_NE(popup, nullptr);
        const WinMinigamePopup::Views& v = popup->GetViews();
        EXPECT_FALSE(v.RewardedAdButton.Get()->CanShowAd()) << "no offer is pending for a win made up here";
        // The claim button waits off screen from the start, so a popup that skipped its slide
        // would be noticed in the checks on its final position.
        EXPECT_FLOAT_EQ(Rect(v.ClaimButton.Get()).AnchoredPosition().y, v.ButtonOutOfScreenPos);
        if (c.prompt) {
            ASSERT_TRUE(TickUntilStep(*popup, Steps::RateUs));
            ASSERT_TRUE(TickUntil([&] { return Find<IUiManagerService>().IsWindowOpen(ScreenIds::RateUsPopUp); }));
            // A full second passes with the prompt open, and the buttons must not begin in that
            // time. Closing the prompt is what lets the popup go on.
            Tick(60);
            EXPECT_FALSE(popup->HasStarted(Steps::Buttons)) << "not while the prompt is up";
            Find<IUiManagerService>().CloseAllWindows();
        }
        ASSERT_TRUE(TickUntilStep(*popup, Steps::Buttons));
        EXPECT_EQ(popup->HasStarted(Steps::RateUs), c.prompt);
        EXPECT_FALSE(Find<IUiManagerService>().IsWindowOpen(ScreenIds::RateUsPopUp)) << "the buttons came after its dismissal";
        // Half a second covers the slide of 0.45 s, which is 27 frames.
        Tick(30);
        EXPECT_FLOAT_EQ(Rect(v.ClaimButton.Get()).AnchoredPosition().x, 0) << "centred without an ad";
        EXPECT_NEAR(Rect(v.ClaimButton.Get()).AnchoredPosition().y, 100, 1e-3f) << "in after 0.45 s";
        if (!c.prompt) test::FrameShot(*engine, "win_minigame_popup_claim.png");
        // Both taps come before the next frame, so the second meets a claim that is accepted but
        // perhaps not yet played out. The log may hold the claimed step just once.
        popup->OnClaimClicked();
        popup->OnClaimClicked();
        ASSERT_TRUE(TickUntilStep(*popup, Steps::Choice, 1200));
        const std::vector<std::string>& log = popup->StepLog();
        EXPECT_EQ(std::count(log.begin(), log.end(), std::string(Steps::Claimed)), 1) << "a second tap changes nothing";
        // The two ways part after the choice step: an unlock leads to the decision about the new
        // game, any other win to the continue buttons.
        EXPECT_TRUE(TickUntilStep(*popup, c.unlock ? Steps::UnlockDecision : Steps::ContinueButtons));
        Dismiss(*popup);
    }
}

TEST_F(WinMinigamePopupBootTest, ARealWinPlaysTheStepsInOrderClimbsTheGalleryAndHomeAndNextInOneFrameTakeOnlyHome) {
    WinMinigamePopup* popup = WinLevel();
    ASSERT_NE(popup, nullptr);
    const WinMinigamePopup::Views& v = popup->GetViews();
    StarGalleryContentWidget& gallery = *v.StarGalleryContent.Get();
    // The won stars are already in the inventory at this point, but the gallery keeps them back
    // and adds them one after another during the climb, ending at 0 held back.
    EXPECT_EQ(gallery.ClaimedStarAmount(), popup->StarReward().Amount) << "held back for the climb";
    EXPECT_FLOAT_EQ(v.TubeScrollViewRt.Get()->AnchoredPosition().x, WinMinigamePopup::TubeStartX);
    EXPECT_TRUE(SlotPending()) << "the win offers the doubling";
    ASSERT_TRUE(TickUntilStep(*popup, Steps::ClaimWait));
    popup->OnClaimClicked();
    ASSERT_TRUE(TickUntilStep(*popup, Steps::GalleryTube));
    // 33 frames are exactly the 0.55 s of the slide at 60 a second.
    Tick(33);
    EXPECT_NEAR(v.TubeScrollViewRt.Get()->AnchoredPosition().x, v.TubeFinalXPos, 1e-3f) << "slid in over 0.55 s";
    EXPECT_NEAR(v.LevelCompleteText.Get()->Alpha(), 0, 1e-3f) << "the captions faded";
    ASSERT_TRUE(TickUntilStep(*popup, Steps::GalleryFirstStar, 1200));
    engine::RectTransform* indicator = gallery.StarGalleryIndicator()->Background();
    ASSERT_NE(indicator, nullptr);
    // Five frames in, the squash is under way but not over, so both scales are caught away from 1.
    // The check after the continue buttons shows that it returns to rest.
    Tick(5);
    EXPECT_GT(indicator->LocalScale().x, 1.0f) << "the first star squashes the indicator wider";
    EXPECT_LT(indicator->LocalScale().y, 1.0f) << "and flatter";
    ASSERT_TRUE(TickUntilStep(*popup, Steps::ContinueButtons, 1200));
    EXPECT_FLOAT_EQ(indicator->LocalScale().y, 1.0f);
    // The complete list also proves what did not run: no difficulty bonus, no ad doubling, no rate
    // prompt and no unlock decision.
    const std::vector<std::string> expected = {Steps::Logo,        Steps::Reveal,         Steps::FirstStarsBubble, Steps::Buttons,
                                               Steps::ClaimWait,   Steps::Claimed,        Steps::FlyIn,            Steps::GalleryTube,
                                               Steps::GalleryStars, Steps::GalleryFirstStar, Steps::GalleryGlow,   Steps::GalleryRewards,
                                               Steps::Choice,      Steps::ContinueButtons};
    std::vector<std::string> log = popup->StepLog();
    // The daily goals step is taken out before the comparison, so the order is checked the same
    // whether that step came or not.
    log.erase(std::remove(log.begin(), log.end(), std::string(Steps::DailyGoals)), log.end());
    EXPECT_EQ(log, expected);
    EXPECT_EQ(gallery.ClaimedStarAmount(), 0) << "every star climbed in";
    EXPECT_EQ(gallery.CurrentStarAmount(), StarsHeld());
    Tick(30);
    test::FrameShot(*engine, "win_minigame_popup_choice.png");
    // Copied out now because the popup is gone by the time the report is compared.
    const std::optional<MiniGameType> target = popup->UnlockingMinigame();
    ASSERT_TRUE(target.has_value()) << "the first win's stars go towards the next game";
    // No frame passes between the taps. The first one takes the action, and the second must find
    // it taken; otherwise the next level would start while the game is going home.
    popup->OnHomeClicked();
    popup->OnPlayNextClicked();
    ASSERT_TRUE(TickUntil([&] { return Opened() == nullptr && IsState(GameStateType::Main); }));
    // A wrongly started level would need some frames to leave Main, so the state is looked at
    // again after half a second.
    Tick(30);
    EXPECT_TRUE(IsState(GameStateType::Main)) << "next was not taken";
    EXPECT_FALSE(Progression().Model()->CurrentlyPlayingSequenceEntry.has_value());
    const auto progress = Progression().GetUnlockProgress(*target);
    // Comparing the whole list also shows that the second tap reported nothing. The progress is
    // read from the provider, so the report has to carry the same stars as the model.
    EXPECT_EQ(WinActions(), std::vector<std::string>{"home/" + std::string(MiniGameTypeName(*target)) + "/" + std::to_string(progress.first) + "/" +
                                                     std::to_string(progress.second)});
    EXPECT_FALSE(SlotPending()) << "the unwatched offer went with the popup";
}

TEST_F(WinMinigamePopupBootTest, WatchingTheAdClaimsWithoutATapAndTheGalleryClimbsByTheFinalStars) {
    // Both settings come before the win, so that the popup is prepared with an ad it can offer.
    Find<AdsService>().SetRewardedAdReady(true);
    Find<AdsService>().SetUsesDebugAdPopup(false);
    WinMinigamePopup* popup = WinLevel();
    ASSERT_NE(popup, nullptr);
    const WinMinigamePopup::Views& v = popup->GetViews();
    ASSERT_TRUE(v.RewardedAdButton.Get()->CanShowAd());
    const int wonStars = popup->StarReward().Amount;
    // Taken after the win but before the ad, so the later difference holds the slot's stars alone.
    // With 1 won, 1 held now and 2 held afterwards, the slot gave 1 and the popup must show 2.
    const int heldBefore = StarsHeld();
    ASSERT_TRUE(TickUntilStep(*popup, Steps::ClaimWait));
    // Lets the buttons finish sliding in before the ad button is clicked.
    Tick(30);
    v.RewardedAdButton.Get()->GetViews().AdClaimButton.Get()->InvokeClick();
    ASSERT_TRUE(TickUntil([&] { return popup->IsClaimed(); }, 1200)) << "no tap on claim";
    EXPECT_TRUE(popup->HasStarted(Steps::AdDoubling));
    const int slotStars = StarsHeld() - heldBefore;
    EXPECT_EQ(popup->StarReward().Amount, wonStars + slotStars) << "the won stars plus the slot's";
    ASSERT_TRUE(TickUntilStep(*popup, Steps::Choice, 1200));
    // Nothing held back and a total equal to the inventory mean that the climb covered the slot's
    // stars as well as the won ones.
    EXPECT_EQ(v.StarGalleryContent.Get()->ClaimedStarAmount(), 0);
    EXPECT_EQ(v.StarGalleryContent.Get()->CurrentStarAmount(), StarsHeld());
    EXPECT_FALSE(SlotPending()) << "granted";
    // Noted before the tap, since the manager has already counted the level just won. One more
    // start on the same manager shows that the next level began without a new one being made.
    const int starts = Manager().starts;
    popup->OnPlayNextClicked();
    ASSERT_TRUE(TickUntil([&] { return Opened() == nullptr; }));
    ASSERT_TRUE(TickUntil([&] { return Manager().starts == starts + 1; })) << "the next level under the same manager";
    const std::vector<std::string> actions = WinActions();
    ASSERT_EQ(actions.size(), 1u);
    // The first ten characters hold the action and its slash; which game and how many stars follow
    // is left open here.
    EXPECT_EQ(actions[0].substr(0, 10), "nextLevel/");
}

TEST_F(WinMinigamePopupBootTest, TryNewChecksTheStartFirstWithoutLivesTheLivesPopUpOpensAndAnyOtherRefusalGoesHome) {
    struct Case {
        const char* name;
        MiniGameType game;
        bool spendLives;
        GameStateType state;
        bool stays;
    };
    // The order is part of the test: the last round uses up the lives, after which no further
    // level could be started.
    const std::vector<Case> cases = {
        {"a refused start (a level still marked playing) goes home", MiniGameType::TileSort, false, GameStateType::Main, false},
        {"a start it may make", MiniGameType::ColumnSort, false, GameStateType::Game_ColumnSort, false},
        {"without lives the lives popup opens over it; home then", MiniGameType::ColumnSort, true, GameStateType::Main, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round begins with a playing level that it can win. The first round gets it from
        // SetUp, the later ones from what the round before left behind.
        EndLevel();
        WinMinigamePopup* popup = Open(Won(LevelDifficulty::Normal), Unlocking(c.game));
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IsUnlockPending());
        ASSERT_TRUE(TickUntilStep(*popup, Steps::ClaimWait));
        popup->OnClaimClicked();
        ASSERT_TRUE(TickUntilStep(*popup, Steps::UnlockDecision, 1200));
        ASSERT_TRUE(TickUntil([&] { return Decision(*popup) != nullptr; }));
        // The choice fills the middle: the reward panel and the gallery no longer show round it.
        const WinMinigamePopup::Views& views = popup->GetViews();
        EXPECT_TRUE(TickUntil([&] {
            return !views.RewardAnimator->GetGameObject().ActiveInHierarchy() && !views.TubeScrollViewRt->GetGameObject().ActiveInHierarchy();
        }));
        // Spent only now, after the popup has prepared and reached its choice, so the shortage is
        // met by the tap itself.
        if (c.spendLives) SpendLives();
        const bool refused = c.game == MiniGameType::TileSort;
        // A level marked as playing makes the start refuse. The mark is taken away right after the
        // tap, so it works only if the popup checks the start within the call, before it closes or
        // changes state.
        if (refused) Meta().LevelProgressionModel.CurrentlyPlayingSequenceEntry = MinigameLevelEntryData{};
        // Counted after any spending, so the comparison below sees the start alone.
        const int lives = Lives();
        popup->OnTryNewClicked();
        if (refused) Meta().LevelProgressionModel.CurrentlyPlayingSequenceEntry.reset();
        if (c.stays) {
            ASSERT_TRUE(TickUntil([&] { return PopUp(ScreenIds::LivesGiftPopUp) || PopUp(ScreenIds::LivesCenterPopUp); }));
            EXPECT_EQ(Opened(), popup) << "the popup stays for another choice";
            // A start stopped for want of lives must leave the action open, or the home tap below
            // would be ignored like a second tap.
            EXPECT_FALSE(popup->IsActionTaken());
            Find<IUiManagerService>().CloseAllWindows();
            popup->OnHomeClicked();
        }
        ASSERT_TRUE(TickUntil([&] { return Opened() == nullptr && IsState(c.state); }));
        // Only the round that really starts a game comes in here. The life and the playing entry
        // together show a proper start and not just a change of scene.
        if (c.state == GameStateType::Game_ColumnSort && !c.stays) {
            EXPECT_EQ(Lives(), lives - 1) << "the start took a life";
            EXPECT_TRUE(Progression().Model()->CurrentlyPlayingSequenceEntry.has_value()) << "the level started";
        }
        // The first round ends in Main, so a level is started for the next one to win. The second
        // ends inside a running level and needs none, and the third has no lives left and nothing
        // after it.
        if (IsState(GameStateType::Main) && !c.spendLives) StartLevel();
    }
    const std::vector<std::string> actions = WinActions();
    // Six popups were open in all, but the three of EndLevel were dismissed without an action, so
    // they report nothing. The refused starts appear as home, under the game that was on offer.
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].substr(0, 14), "home/TileSort/");
    EXPECT_EQ(actions[1].substr(0, 19), "newMode/ColumnSort/");
    EXPECT_EQ(actions[2].substr(0, 16), "home/ColumnSort/");
}

TEST_F(WinMinigamePopupBootTest, AnUnlockInTheAdsGrantChainSetsTheUnlockFlagAndTheFinalRewardsAddTheSlots) {
    EndLevel();
    const WinMinigameCommandResult won = Won(LevelDifficulty::Normal, 1);
    // Opened with an empty chain, so the popup is prepared without any unlock.
    WinMinigamePopup* popup = Open(won);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsUnlockPending());
    ASSERT_TRUE(TickUntilStep(*popup, Steps::ClaimWait));
    // The grant is made up and sent through the ad button's own signal, which reaches the popup's
    // handler without an ad being played or the inventory changed.
    GrantAdRewardSlotCommand::Result granted;
    granted.Status.Entry.Rewards = ResourceCollection{ResourceData(C::Stars, 2), ResourceData(C::Coins, 30)};
    const CommandContext chain = Unlocking(MiniGameType::ClosetSort);
    popup->GetViews().RewardedAdButton.Get()->RewardGranted().Emit(granted, chain);
    EXPECT_TRUE(popup->IsUnlockPending());
    // Checked straight after the signal, so the handler has to add the rewards during the call: 1
    // + 2 = 3.
    EXPECT_EQ(popup->StarReward().Amount, 3) << "the won star and the slot's two";
    ASSERT_TRUE(TickUntil([&] { return popup->IsClaimed(); })) << "the doubling claims";
    ASSERT_TRUE(TickUntilStep(*popup, Steps::Choice, 1200));
    // The flag and the game on offer are separate: an unlock arriving with the grant sets the
    // flag, but with no game noted there is nothing to decide about, so that step stays out.
    EXPECT_FALSE(popup->HasStarted(Steps::UnlockDecision)) << "no game was noted to unlock at preparation";
    Dismiss(*popup);
}

TEST_F(WinMinigamePopupBootTest, HomeFromTheUnlockChoiceReleasesTheGameItPreloaded) {
    EndLevel();
    // The level being played belongs to another game, so a scene found at this address can only
    // come from the popup's preload.
    const std::string address = GameStateScenes::AddressOf(GameStateType::Game_ClosetSort);
    WinMinigamePopup* popup = Open(Won(LevelDifficulty::Normal), Unlocking(MiniGameType::ClosetSort));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TickUntilStep(*popup, Steps::ClaimWait));
    popup->OnClaimClicked();
    // The decision and the loaded scene are awaited together: going home earlier would not show
    // that a finished preload is released.
    ASSERT_TRUE(TickUntil([&] { return Decision(*popup) != nullptr && engine->Scenes().FindScene(address) != nullptr; }, 1500))
        << "the choice preloads the game it offers";
    popup->OnHomeClicked();
    ASSERT_TRUE(TickUntil([&] { return Opened() == nullptr && IsState(GameStateType::Main); }));
    // The release may come some frames after Main is reached, so the scene's absence is awaited
    // and not checked at once.
    EXPECT_TRUE(TickUntil([&] { return engine->Scenes().FindScene(address) == nullptr; }));
}

TEST_F(WinMinigamePopupBootTest, TheNewGamesMarkerShowsExactlyWhileANewlyUnlockedGameWaits) {
    EndLevel();
    // The provider hands out the live model, so changing its fields below acts on what the popup
    // reads when it is next prepared.
    LevelProgressionSequenceModel* closet = Progression().GetMinigameProgression(MiniGameType::ClosetSort);
    ASSERT_NE(closet, nullptr);
    struct Case {
        const char* name;
        LevelSequenceState state;
        int levelIndex;
        bool marker;
    };
    // Unlocked alone is not enough: the level index must still be 0, so a game counts as new until
    // its first level is behind the player.
    const std::vector<Case> cases = {{"still locked", LevelSequenceState::Locked, 0, false},
                                     {"unlocked, not played", LevelSequenceState::Unlocked, 0, true},
                                     {"unlocked and played", LevelSequenceState::Unlocked, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closet->SequenceState = c.state;
        closet->CurrentLevelIndex = c.levelIndex;
        WinMinigamePopup* popup = Open(Won(LevelDifficulty::Normal));
        ASSERT_NE(popup, nullptr);
        // Read right after the open, so the marker has to be settled while the popup is prepared,
        // not at the later step that brings in the buttons.
        EXPECT_EQ(popup->GetViews().HomeButtonNewGamesText.Get()->ActiveSelf(), c.marker);
        Dismiss(*popup);
    }
}

}  // namespace
}  // namespace parlor
