/*
 * Drives the level flow inside the test process: a test boots to the menu, starts a level, solves
 * or fails the manager's model, ticks frames until a popup shows and then clicks it. What followed
 * is read back from the game state, the progression model, the open windows, the counted events
 * and the manager's counters of starts and launches. Popups and launches arrive over later frames,
 * so a counter is sampled before the click and waited on afterwards. Config objects are shared
 * with the running game, which is why changed switches are put back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Commands/ActionCommand.h"
#include "Commands/AreYouSurePopUpCommand.h"
#include "Commands/BuyBoosterPopUpCommand.h"
#include "Commands/ChangeGameStateCommand.h"
#include "Commands/CommandBase.h"
#include "Commands/LevelQuitPopUpCommand.h"
#include "Commands/LivesCenterPopUpCommand.h"
#include "Commands/LoadNextLevelDirectlyCommand.h"
#include "Commands/OpenLevelGoalsPopUpCommand.h"
#include "Ui/PopUps/LevelGoalsPopUpView.h"
#include "Ui/Screens/Configs/TransitionScreenConfigScriptable.h"
#include "Commands/OpenNewRecipePopUpCommand.h"
#include "Commands/OpenRecipySelectionPopUpCommand.h"
#include "Extensions/CommandExtensions.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"
#include "Game/Modules/LevelProgression/LevelStartOrLives.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Game/Modules/LevelProgression/SwidgetConfig.h"
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/AreYouSurePopUpView.h"
#include "Ui/PopUps/BuyBoosterPopUpView.h"
#include "Ui/PopUps/LevelFlowPopUpView.h"
#include "Ui/PopUps/Framework/MasteryUpgradePopup.h"
#include "Ui/PopUps/Framework/WinMinigamePopup.h"
#include "Ui/Screens/ScreenIds.h"
#include "support/FixtureGameTest.h"
#include "support/FrameworkPopupProbe.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace parlor {
namespace {

using test::FixtureGameTest;

// Adds to the fixture game the shortcuts these tests share. Those that reach for the manager, such
// as Win and Scene, are used once StartLevel has run; UseClassicWinPopUp is used after BootToMenu,
// when the configs are loaded.
class LevelFlowCommandsTest : public FixtureGameTest {
protected:
    // The shipped reward screen back for whatever runs next in the process.
    void TearDown() override {
        // The null check covers a test that ended before the config was there to change.
        if (auto* config = Configs().GetConfigSingleton<StartGameConfig>()) config->UseNewRewardScreen = true;
    }
    // The classic win popup in place of the shipped reward screen.
    void UseClassicWinPopUp() { Configs().GetConfigSingleton<StartGameConfig>()->UseNewRewardScreen = false; }
    ConfigService& Configs() { return ServiceLocator::Global().Get<ConfigService>(); }
    LevelProgressionDataProvider& Progression() { return ServiceLocator::Global().Get<LevelProgressionDataProvider>(); }
    ContextBase& Scene() { return *Manager().SceneContext(); }
    IUiManagerService& Screens() { return Find<IUiManagerService>(); }
    // The optional entry is the mark of a running level: it holds a value from the start until the
    // level is ended, whichever popup is on screen.
    bool IsPlaying() { return Progression().Model()->CurrentlyPlayingSequenceEntry.has_value(); }
    void Win() {
        // The evaluation reads the model, so the flag comes first. The task is forgotten, so the
        // win popup is not there yet when Win returns and callers tick for it.
        Manager().model->solved = true;
        Manager().EvaluateWinLoseConditions(0).Forget();
    }
    // Spends through the game's own command, one life a turn, until the count reads zero. With no
    // lives at the start it does nothing.
    void SpendLives() {
        while (Lives() > 0) ConsumeMinigameLifeCommandExtensions::ExecuteConsumeMinigameLifeCommand(Commands());
    }
    // A won level whose next one cannot start for want of lives: the out-of-lives popup is up.
    // The manager's launches so far.
    int OutOfLivesAfterAWin() {
        // The order matters: the start itself takes a life, so the lives are spent only after the
        // level is won, and before the click that asks for the next one.
        BootToMenu();
        UseClassicWinPopUp();
        StartLevel();
        Win();
        // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
        // A caller that must not go on after a failure here has to ask HasFailure itself.
        EXPECT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LevelWinPopUp) != nullptr; }));
        SpendLives();
        // Sampled before the click, so that a caller can tell whether the click, or what came
        // after it, launched anything.
        const int launches = Manager().launches;
        EXPECT_TRUE(Click(ScreenIds::LevelWinPopUp, true));
        EXPECT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LivesGiftPopUp) != nullptr; }));
        return launches;
    }
    std::string Message(const std::string& screenId) {
        UiScreen* popUp = PopUp(screenId);
        if (!popUp) return "(" + screenId + " not shown)";
        if (auto* standIn = dynamic_cast<LevelFlowPopUpView*>(popUp)) return standIn->Message();
        // A designed popup: its texts, in tree order.
        std::string texts = "|";
        // Each text ends up between bars: "Well done" and "Level 2" give "|Well done|Level 2|". A
        // search for "|Level 2|" then matches that whole text and not "|Level 20|".
        for (auto* text : popUp->GetGameObject().GetComponentsInChildren<engine::Text>()) texts += text->GetText() + "|";
        return texts;
    }
};

TEST_F(LevelFlowCommandsTest, TheClassicWinPopUpsNextButtonNamesTheNextLevelAndPlaysItUnderTheSameManager) {
    BootToMenu();
    UseClassicWinPopUp();
    StartLevel();
    for (int won = 1; won <= 5; ++won) {
        // Read anew in each round, since every next level adds one start to the same manager.
        const int starts = Manager().starts;
        Win();
        ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LevelWinPopUp) != nullptr; })) << "win " << won;
        // The level index has already moved past the won level: the button plays the next one.
        ASSERT_TRUE(TickUntil([&] { return Message(ScreenIds::LevelWinPopUp).find("|Level " + std::to_string(won + 1) + "|") != std::string::npos; }))
            << Message(ScreenIds::LevelWinPopUp);
        // The index counts from zero and the button from one: after the first win the index is 1
        // and the button reads "Level 2".
        EXPECT_EQ(Progression().GetLevelIndex(MiniGameType::ColumnSort), won);
        ASSERT_TRUE(Click(ScreenIds::LevelWinPopUp, true));
        ASSERT_TRUE(TickUntil([&] { return Manager().starts == starts + 1; })) << "win " << won;
        EXPECT_TRUE(IsState(GameStateType::Game_ColumnSort));
        EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::LevelWinPopUp));
        EXPECT_TRUE(IsPlaying());
    }
    EXPECT_EQ(Progression().TotalLevelsWon(), 5);
}

TEST_F(LevelFlowCommandsTest, TheNextLevelIsCheckedBeforeTheLevelIsTornDown) {
    // Out of lives while the popup shows: the next level cannot start, so the board stays and the
    // out-of-lives popup (the gift, claimable once) opens instead of a fault.
    const int launches = OutOfLivesAfterAWin();
    // The helper only records its failures, so the test stops here if the popup never came up; the
    // checks below would mean nothing.
    ASSERT_FALSE(HasFailure());
    // Looks at the latest entry only: with the level left standing, the last thing the journal
    // notes is not a DeInit.
    EXPECT_EQ(Installer()->journal->back().find("DeInit"), std::string::npos) << "not torn down";
    EXPECT_EQ(Manager().launches, launches);
    // The state is still the game's own, so the popup lies over the finished board and not over
    // the menu.
    EXPECT_TRUE(IsState(GameStateType::Game_ColumnSort));
    EXPECT_EQ(EventCount("lives:out_of_lives_popup"), 1);
}

// Out of lives after a win, the out-of-lives popup is not the end: once it closes the next level
// starts when lives came with it (the gift claimed), else the main menu follows.
TEST_F(LevelFlowCommandsTest, AfterTheOutOfLivesPopUpOfAWinTheNextLevelStartsWithTheClaimedGift) {
    // The returned count is from before the win popup's click, so one more launch can only come
    // from what followed the gift.
    const int launches = OutOfLivesAfterAWin();
    ASSERT_TRUE(Click(ScreenIds::LivesGiftPopUp, true));
    ASSERT_TRUE(TickUntil([&] { return Manager().launches == launches + 1; })) << "the next level launched";
    EXPECT_TRUE(IsPlaying());
    EXPECT_TRUE(IsState(GameStateType::Game_ColumnSort));
}

TEST_F(LevelFlowCommandsTest, AfterTheOutOfLivesPopUpOfAWinClosedWithoutLivesTheMenuFollows) {
    OutOfLivesAfterAWin();
    // The same popup as in the test before, answered with the other button: no lives come with it,
    // so the flow has to end the level and go home.
    ASSERT_TRUE(Click(ScreenIds::LivesGiftPopUp, false));
    ASSERT_TRUE(TickUntil([&] { return IsState(GameStateType::Main); })) << "home, not a finished board";
    EXPECT_FALSE(IsPlaying());
}

// Every play button's one way into a level: the start when it may run, the out-of-lives popup
// (with what follows its close) when lives are missing, a refusal with its reason otherwise.
struct LevelStartCase {
    // Also becomes the end of the gtest test name, so it may hold only letters, digits and
    // underscores and must differ from row to row.
    const char* name;
    bool playing;    // a level already plays
    bool onceEnded;  // the retry's check, without the playing level's step
    // False spends every life before the request is run.
    bool lives;
    // Whether missing lives may open the popup; without it the request only answers LivesMissing.
    bool openLivesPopUp;
    // The expected answer, which also decides which of the checks below apply.
    LevelStartOrLives::Answer answer;
};

// The base fixture already is a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class LevelStartOrLivesTest : public LevelFlowCommandsTest, public testing::WithParamInterface<LevelStartCase> {};

TEST_P(LevelStartOrLivesTest, StartsOpensTheLivesPopUpOrRefuses) {
    using Answer = LevelStartOrLives::Answer;
    const LevelStartCase& c = GetParam();
    BootToMenu();
    // Started before the lives are spent, because a level cannot start without one.
    if (c.playing) StartLevel();
    if (!c.lives) SpendLives();
    // Taken after the setup, so only an event sent by the request itself counts as a change.
    const int popUpsBefore = EventCount("lives:out_of_lives_popup");
    int started = 0;
    int afterPopUp = 0;
    std::string reason;
    LevelStartOrLives::Request request;
    request.Game = MiniGameType::ColumnSort;
    request.LivesSource = LivesCenterPopUpCommand::Source::WinScreen;
    request.OnceEnded = c.onceEnded;
    request.OpenLivesPopUp = c.openLivesPopUp;
    // Counts its calls, which lets the test see both that nothing follows too early and that the
    // close runs it.
    request.AfterLivesPopUp = [&afterPopUp] { ++afterPopUp; };
    // A request over a running level goes through that level's scene context, any other through
    // the fixture's. The cast gives both arms of the conditional the same type.
    ContextBase& scene = c.playing ? Scene() : static_cast<ContextBase&>(Context());
    // The callback only counts, so `started` shows whether Run handed over a start command,
    // without relying on a level really launching.
    const Answer answer = LevelStartOrLives::Run(scene, request, [&started](StartMinigameCommand&) { ++started; }, &reason);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(started, c.answer == Answer::Started ? 1 : 0);
    if (c.answer == Answer::Refused) {
        // The refusal is compared whole, but missing lives only by a prefix, which leaves the rest
        // of that message free to vary.
        EXPECT_EQ(reason, StartMinigameCommand::AlreadyPlayingMessage);
    }
    if (c.answer == Answer::LivesMissing) {
        EXPECT_THAT(reason, testing::StartsWith(StartMinigameCommand::LivesMissingPrefix));
    }
    // For the three answers without a popup, 30 frames pass before the check, since a popup opened
    // by mistake could turn up some frames after Run has returned.
    if (c.answer != Answer::LivesPopUp) {
        Tick(30);
        EXPECT_EQ(EventCount("lives:out_of_lives_popup"), popUpsBefore) << "no out-of-lives popup";
        EXPECT_EQ(afterPopUp, 0);
        return;
    }
    // The one remaining answer, LivesPopUp: the event is counted once the popup is up, and the
    // follow-up must still be waiting at that point.
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LivesGiftPopUp) != nullptr; }));
    EXPECT_EQ(EventCount("lives:out_of_lives_popup"), popUpsBefore + 1);
    EXPECT_EQ(afterPopUp, 0) << "nothing follows before the close";
    // Closed without taking the gift: the follow-up belongs to the close and does not depend on
    // lives having been gained.
    ASSERT_TRUE(Click(ScreenIds::LivesGiftPopUp, false));
    ASSERT_TRUE(TickUntil([&] { return afterPopUp == 1; })) << "the close runs what follows, once";
}

// The rows work in pairs that differ in one flag. Over a playing level, onceEnded true gives
// Started and false gives Refused. Without lives, openLivesPopUp true gives LivesPopUp and false
// gives LivesMissing. The last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(Requests, LevelStartOrLivesTest,
                         testing::Values(LevelStartCase{"Allowed", false, false, true, true, LevelStartOrLives::Answer::Started},
                                         LevelStartCase{"RetryOverThePlayingLevel", true, true, true, true, LevelStartOrLives::Answer::Started},
                                         LevelStartCase{"AlreadyPlaying", true, false, true, true, LevelStartOrLives::Answer::Refused},
                                         LevelStartCase{"NoLivesPopUp", false, false, false, true, LevelStartOrLives::Answer::LivesPopUp},
                                         LevelStartCase{"NoLivesNoPopUp", false, false, false, false, LevelStartOrLives::Answer::LivesMissing}),
                         [](const testing::TestParamInfo<LevelStartCase>& info) { return std::string(info.param.name); });

TEST_F(LevelFlowCommandsTest, TheNewRewardScreenOpensTheMasteryUpgradeFirstWhenTheWinRaisedTheBadge) {
    BootToMenu();
    // Set explicitly, so this test holds whatever value the config was loaded with.
    Configs().GetConfigSingleton<StartGameConfig>()->UseNewRewardScreen = true;
    StartLevel();
    // Wins until one has raised a badge and one has not; each goes on through the win popup.
    bool sawBadge = false, sawPlain = false;
    // Stops as soon as both kinds of win have been seen, and gives up after 12 so that a missing
    // kind fails the checks at the end instead of looping on.
    for (int won = 1; won <= 12 && !(sawBadge && sawPlain); ++won) {
        SCOPED_TRACE("win " + std::to_string(won));
        Win();
        // Which popup comes first depends on the win, so the wait accepts either; the win
        // command's result then says which one was right.
        ASSERT_TRUE(TickUntil([this] {
            return test::FrameworkPopupProbe::Open<MasteryUpgradePopup>(*root) != nullptr || test::FrameworkPopupProbe::Open<WinMinigamePopup>(*root) != nullptr;
        }));
        ASSERT_NE(Manager().WinCommandResult(), nullptr);
        // The classic popup must stay away in both cases, as the new reward screen takes its
        // place.
        EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::LevelWinPopUp));
        if (Manager().WinCommandResult()->HasUnlockedMasteryBadge) {
            sawBadge = true;
            MasteryUpgradePopup* mastery = test::FrameworkPopupProbe::Open<MasteryUpgradePopup>(*root);
            ASSERT_NE(mastery, nullptr);
            // The popup is open before it may be dismissed. Waiting for CanDismiss keeps the click
            // below from coming too early.
            ASSERT_TRUE(TickUntil([&] { return mastery->CanDismiss(); }));
            // Checked while the upgrade is up and can be dismissed, the last moment before its
            // close, so a reward popup opened side by side with it would be caught.
            EXPECT_EQ(test::FrameworkPopupProbe::Open<WinMinigamePopup>(*root), nullptr) << "only after the upgrade's close";
            test::FrameworkPopupProbe::ButtonWithId(mastery->GetGameObject(), MasteryUpgradePopup::DismissButtonId)->InvokeClick();
            ASSERT_TRUE(TickUntil([this] { return test::FrameworkPopupProbe::Open<WinMinigamePopup>(*root) != nullptr; }));
            EXPECT_EQ(test::FrameworkPopupProbe::Open<MasteryUpgradePopup>(*root), nullptr);
        } else {
            sawPlain = true;
            // A win without a badge goes straight to the reward popup, so no upgrade may be open
            // beside it.
            EXPECT_EQ(test::FrameworkPopupProbe::Open<MasteryUpgradePopup>(*root), nullptr);
        }
        // Sampled before the reward popup is played through, so the wait at the end of the round
        // sees exactly the start that its play-next click caused.
        const int starts = Manager().starts;
        WinMinigamePopup* reward = test::FrameworkPopupProbe::Open<WinMinigamePopup>(*root);
        ASSERT_NE(reward, nullptr);
        // The popup runs through its steps over several frames. Each button is pressed only once
        // its own step has begun: the claim in ClaimWait, play next in Choice.
        ASSERT_TRUE(TickUntil([reward] { return reward->HasStarted(WinMinigamePopup::Steps::ClaimWait); }));
        reward->OnClaimClicked();
        ASSERT_TRUE(TickUntil([reward] { return reward->HasStarted(WinMinigamePopup::Steps::Choice); }));
        reward->OnPlayNextClicked();
        ASSERT_TRUE(TickUntil([&] { return Manager().starts == starts + 1; }));
    }
    // Without these two, a run in which every win was of one kind would pass having tested only
    // half of the flow.
    EXPECT_TRUE(sawBadge);
    EXPECT_TRUE(sawPlain);
}

TEST_F(LevelFlowCommandsTest, ALostLevelReportsItsFailureAndOpensTheLosePopUpWhoseTryAgainRelaunches) {
    BootToMenu();
    StartLevel();
    // The model is marked as failed first, then the manager is told to lose, so the two agree when
    // the lose flow runs.
    Manager().model->failed = true;
    Manager().TriggerLose();
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LevelLosePopUp) != nullptr; }));
    EXPECT_THAT(Message(ScreenIds::LevelLosePopUp), testing::HasSubstr("Out of moves!|"));
    // The report is counted while the popup is still open, so it belongs to the loss and not to
    // the retry that follows.
    EXPECT_EQ(LevelReportCount("fail"), 1);
    const int starts = Manager().starts;
    ASSERT_TRUE(Click(ScreenIds::LevelLosePopUp, true));
    ASSERT_TRUE(TickUntil([&] { return Manager().starts == starts + 1; }));
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::LevelLosePopUp));
    EXPECT_TRUE(IsPlaying());
    // Two starts have happened, the first one and the retry, so 3 lives left means there were five
    // before the level began.
    EXPECT_EQ(Lives(), 3) << "each start took a life";

    // Without lives try again opens the out-of-lives popup and starts nothing.
    Manager().TriggerLose();
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LevelLosePopUp) != nullptr; }));
    // Spent only now: the retry above needed a life, and this second loss is the one that must
    // find none.
    SpendLives();
    ASSERT_TRUE(Click(ScreenIds::LevelLosePopUp, true));
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LivesGiftPopUp) != nullptr; }));
    // `starts` is from before the first retry, so starts + 1 means that the second try again added
    // nothing.
    EXPECT_EQ(Manager().starts, starts + 1);
}

TEST_F(LevelFlowCommandsTest, TheBackButtonsConfirmationQuitsToTheMenuWithTheAbandonReportSentWhileTheLevelStillPlays) {
    BootToMenu();
    StartLevel();
    // A count is never negative, so -1 left at the end would show that the listener did not run at
    // all, as opposed to running with no abandon sent.
    int abandonsAtEnd = -1;
    // The listener takes the count at the moment the end command reports, which is what proves the
    // order; a count read after the quit would also accept an abandon sent too late.
    auto listener = EndMinigameCommandExtensions::RegisterEndMinigameCommand(
        Commands(), [&](const EndMinigameCommand::Result&, const CommandContext&) { abandonsAtEnd = LevelReportCount("abandon"); });
    CommandExtensions::ExecuteCommand(CommandBase::Create<AreYouSurePopUpCommand>(Scene()));
    AreYouSurePopUpView* question = nullptr;
    // Being the top window is not enough: the test also waits until the question is fully shown
    // before it presses the button.
    ASSERT_TRUE(TickUntil([&] { return Screens().TryGetTopWindow(ScreenIds::AreYouSurePopUp, question) && question->IsShown(); }));
    question->ActionButton()->InvokeClick();
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Main); }));
    // The listener holds a reference to a local of this test, so it is taken off before that local
    // goes out of scope.
    Commands().UnregisterCommand(typeid(EndMinigameCommand), listener);
    EXPECT_EQ(abandonsAtEnd, 1) << "the abandon went out before the level ended";
    EXPECT_FALSE(IsPlaying());
    // One end only: the quit and the return to the menu must not each end the level.
    EXPECT_EQ(static_cast<int>(Records("LevelEnded").size()), 1);
    // A confirmed quit goes straight home, so neither of the popups that follow a loss or a
    // give-up may be left open.
    for (const char* popUp : {ScreenIds::LevelLosePopUp, ScreenIds::LevelQuitPopUp})
        EXPECT_FALSE(Screens().IsWindowOpen(popUp)) << popUp;
}

TEST_F(LevelFlowCommandsTest, GivingUpOpensTheLosePopUpWithTheSwitcherAndTheQuitPopUpWithItsCoinsWithout) {
    struct Case {
        bool switcher;
        bool lives;
        const char* screen;
        std::string message;
        std::string coins;  // the quit popup's coins line
    };
    BootToMenu();
    auto* swidget = Configs().GetConfigSingleton<SwidgetConfig>();
    ASSERT_NE(swidget, nullptr);
    // The config outlives this test, so its value is kept here and put back after the loop.
    const bool wasEnabled = swidget->IsEnabled;
    // The row without lives comes last on purpose, because nothing could be started after it. Both
    // quit rows read "Level 1", as giving up does not move the level on.
    for (const Case& c : {Case{true, true, ScreenIds::LevelLosePopUp, "Level Quit!", ""},
                          Case{false, true, ScreenIds::LevelQuitPopUp, "Level 1|", "|10|"},
                          Case{false, false, ScreenIds::LevelQuitPopUp, "Level 1|", "|0|"}}) {
        SCOPED_TRACE(c.message);
        swidget->IsEnabled = c.switcher;
        StartLevel();
        // After StartLevel, which needs a life of its own.
        if (!c.lives) SpendLives();
        CommandExtensions::ExecuteCommand(CommandBase::Create<LevelQuitPopUpCommand>(Scene(), true));
        ASSERT_TRUE(TickUntil([&] { return PopUp(c.screen) != nullptr; }));
        EXPECT_THAT(Message(c.screen), testing::HasSubstr(c.message));
        if (!c.coins.empty()) {
            // The bars make this an exact match: "|0|" is not found inside "|10|", so the two quit
            // rows cannot pass for one another.
            EXPECT_THAT(Message(c.screen), testing::HasSubstr(c.coins));
        }
        // The level is over as soon as the popup is up, before any button of it is pressed.
        EXPECT_FALSE(IsPlaying());
        ASSERT_TRUE(Click(c.screen, false));
        // Being back in the menu is what allows the next row to start its level.
        ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Main); }));
        // No life is left for another StartLevel, so a row added after this one would not run.
        if (!c.lives) break;
    }
    swidget->IsEnabled = wasEnabled;
}

TEST_F(LevelFlowCommandsTest, TheOutOfLivesPopUpOffersTheGiftExceptFromTheShopButton) {
    BootToMenu();
    StartLevel();
    using Source = LivesCenterPopUpCommand::Source;
    // No lives are spent in this test: the command opens its popup whether or not some are left,
    // and only the source decides which one.
    CommandExtensions::ExecuteCommand(CommandBase::Create<LivesCenterPopUpCommand>(Scene(), Source::ShopButton));
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LivesCenterPopUp) != nullptr; }));
    ASSERT_TRUE(Click(ScreenIds::LivesCenterPopUp, true));
    // The first popup has to be gone before the second command, so that the two requests do not
    // overlap.
    ASSERT_TRUE(TickUntil([this] { return !Screens().IsWindowOpen(ScreenIds::LivesCenterPopUp); }));
    CommandExtensions::ExecuteCommand(CommandBase::Create<LivesCenterPopUpCommand>(Scene(), Source::LevelQuit));
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LivesGiftPopUp) != nullptr; }));
    // Both popups are reported under the same event, hence two.
    EXPECT_EQ(EventCount("lives:out_of_lives_popup"), 2);
}

TEST_F(LevelFlowCommandsTest, TheGoalsPopUpRunsTheLevelStartOnlyAfterItsCloseAndAtOnceWhenItCannotOpen) {
    BootToMenu();
    StartLevel();
    int started = 0;
    // Begins as true, so the check below passes only if the start itself found the popup closed.
    bool openAtStart = true;
    auto start = std::make_shared<ActionCommand>([&] {
        ++started;
        openAtStart = Screens().IsWindowOpen(ScreenIds::LevelGoalsPopUp);
    });
    CommandExtensions::ExecuteCommand(CommandBase::Create<OpenLevelGoalsPopUpCommand>(Scene(), MiniGameType::ColumnSort, start));
    // Asked without a single tick in between: the popup opens within the command, while the start
    // is still held back.
    EXPECT_TRUE(Screens().IsWindowOpen(ScreenIds::LevelGoalsPopUp));
    EXPECT_EQ(started, 0);
    ASSERT_TRUE(TickUntil([&] { return started == 1; }));
    EXPECT_FALSE(openAtStart) << "the start waits for the close";

    // Already open: the second cannot open and starts the level at once.
    auto skipHeld = std::make_shared<ActionCommand>([] {});
    // This one opens the popup and keeps its own empty start waiting, which leaves the window
    // taken for the command that follows.
    CommandExtensions::ExecuteCommand(CommandBase::Create<OpenLevelGoalsPopUpCommand>(Scene(), MiniGameType::ColumnSort, skipHeld));
    CommandExtensions::ExecuteCommand(CommandBase::Create<OpenLevelGoalsPopUpCommand>(Scene(), MiniGameType::ColumnSort, start));
    // No tick since the command, so the start ran inside it: one call from the first popup and one
    // from this.
    EXPECT_EQ(started, 2);
}

// Each shipped game's goals popup reads its game's goal, and its button lets the level start
// at once instead of after the hold.
TEST_F(LevelFlowCommandsTest, EveryShippedGamesGoalsPopUpShowsItsGoalAndItsButtonClosesItAtOnce) {
    BootToMenu();
    StartLevel();
    const auto* transitions = Configs().GetConfigSingleton<TransitionScreenConfigScriptable>();
    ASSERT_NE(transitions, nullptr);
    for (MiniGameType game : {MiniGameType::TableSort, MiniGameType::ColumnSort, MiniGameType::ClosetSort, MiniGameType::TileSort,
                              MiniGameType::LiquidSort, MiniGameType::TripleMatch}) {
        SCOPED_TRACE(MiniGameTypeName(game));
        TransitionScreenConfigScriptable::GoalData goal;
        // The expected texts come from the shipped config and are not written out here, so a
        // reworded goal needs no change in this test.
        ASSERT_TRUE(transitions->TryGetGoalData(game, goal));
        int started = 0;
        auto start = std::make_shared<ActionCommand>([&started] { ++started; });
        // The game whose goal is shown is the command's argument; the scene stays the one of the
        // column sort level that was started.
        CommandExtensions::ExecuteCommand(CommandBase::Create<OpenLevelGoalsPopUpCommand>(Scene(), game, start));
        LevelGoalsPopUpView* view = nullptr;
        ASSERT_TRUE(TickUntil([&] { return Screens().TryGetTopWindow(ScreenIds::LevelGoalsPopUp, view); }));
        Tick(2);
        EXPECT_EQ(view->TitleText()->GetText(), goal.title);
        EXPECT_EQ(view->DescriptionText()->GetText(), goal.desc);
        // Keeps the comparison above from passing on two empty texts.
        EXPECT_FALSE(goal.desc.empty());
        ASSERT_TRUE(Click(ScreenIds::LevelGoalsPopUp, true));
        // The slide out, well inside the 70-frame hold.
        ASSERT_TRUE(TickUntil([&] { return started == 1; }, 40));
    }
}

TEST_F(LevelFlowCommandsTest, TheBoosterBuyResultStaysPendingUntilThePopUpAnswers) {
    BootToMenu();
    StartLevel();
    const auto* booster = Configs().GetConfig<BoosterConfig>(BoosterConfigConstants::Booster_Undo);
    ASSERT_NE(booster, nullptr);
    // The command is kept in a variable because its answer is read from it after it has been
    // executed.
    auto buy = CommandBase::Create<BuyBoosterPopUpCommand>(Scene(), MiniGameType::ColumnSort, *booster);
    CommandExtensions::ExecuteCommand(buy);
    engine::Task<bool> result = buy->ResultTask();
    BuyBoosterPopUpView* view = nullptr;
    ASSERT_TRUE(TickUntil([&] { return Screens().TryGetTopWindow(ScreenIds::BuyBoosterPopUp, view) && view->IsShown(); }));
    // A long idle stretch with the popup open; the result must not settle through mere waiting.
    Tick(120);
    EXPECT_FALSE(result.IsCompleted()) << "never by itself";
    view->CloseButton()->InvokeClick();
    ASSERT_TRUE(TickUntil([&] { return result.IsCompleted(); }));
    // Checked before Result is read. Closing the popup is a proper answer of false, not a fault or
    // a cancellation.
    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_FALSE(result.Result()) << "closed without buying";
}

TEST_F(LevelFlowCommandsTest, TheNewRecipeCommandWaitsForItsPopUpToCloseAndTheSelectionOnlyOpensIt) {
    BootToMenu();
    StartLevel();
    auto recipe = CommandBase::Create<OpenNewRecipePopUpCommand>(Scene(), MiniGameType::ColumnSort, nullptr);
    // Run directly and not through CommandExtensions, because the test needs the task to see when
    // the command ends.
    engine::Task<void> done = recipe->ExecuteAsync();
    Tick(60);
    EXPECT_FALSE(done.IsCompleted());
    // The popup takes two clicks, and the task may complete only after the second, so it is asked
    // again between them.
    ASSERT_TRUE(Click(ScreenIds::NewRecipyPopUp, true));  // turns the card over
    Tick(2);
    EXPECT_FALSE(done.IsCompleted());
    ASSERT_TRUE(Click(ScreenIds::NewRecipyPopUp, true));
    EXPECT_TRUE(TickUntil([&] { return done.IsCompleted(); }));

    auto selection = CommandBase::Create<OpenRecipySelectionPopUpCommand>(Scene(), MiniGameType::ColumnSort);
    // No tick in between: the task is complete on return although its popup has only just opened
    // and stays open.
    EXPECT_TRUE(selection->ExecuteAsync().IsCompleted());
    EXPECT_TRUE(Screens().IsWindowOpen(ScreenIds::RecipySelectionPopUp));
}

TEST_F(LevelFlowCommandsTest, TheGameStateCommandsAskTheServiceAndTheQuitFromTheMenuStateIsRefused) {
    BootToMenu();
    // Only CanExecute is asked and nothing is run, so the menu is still the current state for the
    // second question as well.
    EXPECT_FALSE(ChangeGameStateCommand(GameStateType::Main).CanExecute()) << "already there";
    EXPECT_TRUE(ChangeGameStateCommand(GameStateType::Game_ColumnSort).CanExecute());
}

}  // namespace
}  // namespace parlor
