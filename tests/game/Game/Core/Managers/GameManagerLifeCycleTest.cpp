/*
 * Follows an older-style game manager through whole levels: launch, win, loss, play-on, retry and
 * return to the menu. Most tests boot to the menu, start a level, set flags on the fixture's model
 * and then ask the manager to evaluate them or to trigger the end. The outcome is read from lives,
 * coins, progression, pop-ups and reports, so each test covers the commands and the UI behind the
 * manager too. Because the flow spans many frames, TickUntil waits for a condition before the next
 * step relies on it. Two flags guard the flow: HasInitiatedCondition while an evaluation is under
 * way, and HasTriggeredWinOrLose once the level has ended.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Core/Managers/GameManagerLegacyBase.h"
#include "Game/Modules/Booster/ApplyBoosterCommand.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/ConfigService/ConfigService.h"
#include "engine/core/Console.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Ui/PopUps/LevelFlowPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "support/FixtureGameTest.h"

namespace parlor {
namespace {

using test::FixtureGameTest;
using test::FixtureTutorial;

class GameManagerLifeCycleTest : public FixtureGameTest {
protected:
    // These are statics and outlive a test. Resetting them here also covers a test that stopped
    // early at a failed assertion.
    void TearDown() override {
        FixtureTutorial::holdHandlerTutorials = false;
        BootGameState::IsUsingLevelEditor = false;
        BootGameState::BackToEditorDelegate = nullptr;
    }
    LevelProgressionDataProvider& Progression() { return ServiceLocator::Global().Get<LevelProgressionDataProvider>(); }
    // A level counts as being played while the progression model holds a sequence entry for it.
    bool IsPlaying() { return Progression().Model()->CurrentlyPlayingSequenceEntry.has_value(); }
    int Coins() { return ServiceLocator::Global().Get<InventoryDataProvider>().GetResourceAmount(ResourceConfigConstants::Coins); }
    // Marks the board as lost and evaluates it without a delay, as a last losing move would.
    void Fail() {
        Manager().model->failed = true;
        Manager().EvaluateWinLoseConditions(0).Forget();
    }
};

TEST_F(GameManagerLifeCycleTest, ALaunchRunsTheHandlerTutorialsBeforeTheStartWithTheGameManagerInstalledLast) {
    BootToMenu();
    // The baseline for the end of the test: leaving the game must bring the listener count back to
    // this number.
    const std::size_t listenersInMenu = Commands().CommandExecuted.ListenerCount();
    // Set before the scene loads, so that its handler tutorials wait at their gate.
    FixtureTutorial::holdHandlerTutorials = true;
    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Commands(), MiniGameType::ColumnSort);
    Find<GameStateService>().ChangeState(GameStateType::Game_ColumnSort).Forget();
    // Looks the tutorial up anew on each call. It dereferences Installer(), so it may be used only
    // after the wait below has seen one.
    auto tutorial = [this] { return Installer()->GetGameObject().Find("Tutorial")->GetComponent<FixtureTutorial>(); };
    ASSERT_TRUE(TickUntil([&] { return Installer() && Find<IUiManagerService>().IsWindowOpen(ScreenIds::LevelGoalsPopUp); }));
    EXPECT_EQ(tutorial()->shown, 0) << "the goal comes before the handler tutorials";
    ASSERT_TRUE(SkipLevelGoals());
    ASSERT_TRUE(TickUntil([&] { return tutorial()->shown == 1; }));
    // Ten more frames show that the start is really being held and is not just late.
    Tick(10);
    EXPECT_TRUE(Manager().IsLaunchingGame());
    EXPECT_EQ(Manager().starts, 0) << "the start waits for the handler tutorials";
    EXPECT_EQ(LevelReportCount("start"), 0);

    // Opens the gate. One frame later the level has started, has been reported and has cost a
    // life.
    tutorial()->gate->SetResult();
    Tick();
    EXPECT_EQ(Manager().starts, 1);
    EXPECT_FALSE(Manager().IsLaunchingGame());
    EXPECT_EQ(LevelReportCount("start"), 1);
    EXPECT_EQ(Lives(), 4) << "the start took a life";

    // A copy, because the journal goes on growing when the scene is torn down.
    const std::vector<std::string> installed(Installer()->journal->begin(), Installer()->journal->end());
    // Every service is initialised before any is activated, and the game manager comes last in
    // both phases, so the others are ready when its turn comes. The tutorial has an Init entry but
    // no Activate entry.
    const std::vector<std::string> expected{
        "Init Tutorial",         "Init CameraManager",         "Init ViewManager",         "Init BoosterEffect",
        "Init GameManager",      "Activate CameraManager",     "Activate ViewManager",     "Activate BoosterEffect",
        "Activate GameManager"};
    EXPECT_EQ(installed, expected);
    auto& locator = ServiceLocator::ForSceneOf(*Installer());
    EXPECT_EQ(locator.TryGet<GameManagerBase>(), &Manager());
    EXPECT_EQ(locator.TryGet<GameManagerLegacyBase>(), &Manager()) << "an older game's manager is found under both";
    EXPECT_NE(locator.TryGet<GameMenuScreenPresenter>(), nullptr) << "a scene without a HUD gets the facade";

    // Leaving tears down every listed service, the game manager first, and every subscription
    // of the scene ends with it.
    auto journal = Installer()->journal;
    // The journal was fetched before this call because Installer() returns null once the scene is
    // gone.
    Find<GameStateService>().ChangeState(GameStateType::Main).Forget();
    ASSERT_TRUE(TickUntil([&] { return IsState(GameStateType::Main) && !Installer(); }));
    // The last five entries are the tear-down, which mirrors the order of initialisation.
    const std::vector<std::string> tail(journal->end() - 5, journal->end());
    EXPECT_EQ(tail, (std::vector<std::string>{"DeInit GameManager", "DeInit BoosterEffect", "DeInit ViewManager",
                                               "DeInit CameraManager", "DeInit Tutorial"}));
    // A higher count would mean that a listener from the scene is still subscribed.
    EXPECT_EQ(Commands().CommandExecuted.ListenerCount(), listenersInMenu);
}

TEST_F(GameManagerLifeCycleTest, ASolvedLevelRunsTheWinFlowOnceAndItsPopUpGoesBackToTheMainMenu) {
    BootToMenu();
    StartLevel();
    Manager().model->solved = true;
    // From the level editor a win only goes back to the editor, and counts as no win.
    int backToEditor = 0;
    BootGameState::IsUsingLevelEditor = true;
    BootGameState::BackToEditorDelegate = [&backToEditor] { ++backToEditor; };
    Manager().TriggerWin();
    // Switched off again before the second part, or the real win below would go back to the editor
    // as well.
    BootGameState::IsUsingLevelEditor = false;
    BootGameState::BackToEditorDelegate = nullptr;
    EXPECT_EQ(backToEditor, 1);
    // The editor's win leaves this flag unset, so the same manager can still win properly below.
    EXPECT_FALSE(Manager().HasTriggeredWinOrLose());
    // Two moves in quick succession: one evaluation, after the first one's delay.
    Manager().EvaluateWinLoseConditions(0.2f).Forget();
    Manager().EvaluateWinLoseConditions(0.2f).Forget();
    EXPECT_TRUE(Manager().HasInitiatedCondition());
    Tick(6);
    EXPECT_FALSE(Manager().HasTriggeredWinOrLose()) << "not before the delay";
    // The win flow may leave the scene within the frame of the win.
    auto journal = Installer()->journal;
    // Turns false when the manager is destroyed, so the loop and the second trigger do not touch a
    // manager whose scene has already gone.
    engine::Ref<test::FixtureGameManager> manager(&Manager());
    ASSERT_TRUE(TickUntil([&] { return !manager || manager->HasTriggeredWinOrLose(); }, 30));
    if (manager) manager->TriggerWin();  // a second trigger is ignored
    EXPECT_EQ(Progression().GetLevelIndex(MiniGameType::ColumnSort), 1);
    EXPECT_EQ(Lives(), 5) << "the win gave the start's life back";

    ASSERT_TRUE(LeaveWinPopup(false));
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Main); }));
    // One record, although a win was triggered once from the editor and twice after that.
    EXPECT_EQ(static_cast<int>(Records("LevelEnded").size()), 1);
    EXPECT_EQ(LevelReportCount("complete"), 1);
    EXPECT_EQ(Progression().TotalLevelsWon(), 1);
    // The result names the level that was won, index 0, while the progression has already moved on
    // to 1.
    EXPECT_NE(std::find(journal->begin(), journal->end(), "Won level 0"), journal->end())
        << "the win's result reached the manager";
}

TEST_F(GameManagerLifeCycleTest, AFailedLevelOffersPlayOnThenTheConfirmationThenTheLosePopUpWhoseRetryReplays) {
    BootToMenu();
    StartLevel();
    // Enough for one continue at 900.
    GrantCoins(1000);
    const int coins = Coins();

    // Accepted: the continue is paid, its booster applied, the level goes on.
    Fail();
    ASSERT_TRUE(Click(ScreenIds::PlayOnPopUp, true));
    // The flag drops once the play-on has gone through, so the coins and the booster can be
    // checked after that.
    ASSERT_TRUE(TickUntil([this] { return !Manager().HasInitiatedCondition(); }));
    EXPECT_EQ(Coins(), coins - 900);
    EXPECT_EQ(Installer()->Effect()->applied, 1);
    EXPECT_FALSE(Manager().HasTriggeredWinOrLose());
    EXPECT_TRUE(IsPlaying());

    // Declined twice: the lose flow.
    Fail();
    ASSERT_TRUE(Click(ScreenIds::PlayOnPopUp, false));
    // Declining the offer is not final: the confirmation must be declined too before the level is
    // lost.
    ASSERT_TRUE(Click(ScreenIds::PlayOnAreYouSurePopUp, false));
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LevelLosePopUp) != nullptr; }));
    EXPECT_TRUE(Manager().HasTriggeredWinOrLose());
    EXPECT_TRUE(Manager().HasInitiatedCondition()) << "a lost level is not evaluated again";
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(static_cast<int>(Records("LevelEnded").size()), 2) << "one per failure, also when the player played on";
    // The ended records count both failures, but the fail report counts only the one that really
    // ended the level.
    EXPECT_EQ(LevelReportCount("fail"), 1);
    // The start took the level from 5 lives to 4, and losing it takes no further life.
    EXPECT_EQ(Lives(), 4);

    // Retry: the same manager launches the next attempt, which takes a life.
    ASSERT_TRUE(Click(ScreenIds::LevelLosePopUp, true));
    // The start count belongs to this manager, so reaching 2 shows that the retry did not build a
    // new one.
    ASSERT_TRUE(TickUntil([this] { return Manager().starts == 2; }));
    EXPECT_EQ(Manager().launches, 2);
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Progression().CurrentlyPlayingAttemptCount(), 2);
    EXPECT_EQ(Lives(), 3);
    EXPECT_FALSE(Manager().HasTriggeredWinOrLose());
    // Both flags must be cleared by the new launch, or the next failure would not be evaluated.
    EXPECT_FALSE(Manager().HasInitiatedCondition());

    // Home from the lose pop-up.
    Fail();
    ASSERT_TRUE(Click(ScreenIds::PlayOnPopUp, false));
    ASSERT_TRUE(Click(ScreenIds::PlayOnAreYouSurePopUp, false));
    ASSERT_TRUE(Click(ScreenIds::LevelLosePopUp, false));
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Main); }));
    // Unchanged since the retry: going home after the loss neither costs nor returns a life.
    EXPECT_EQ(Lives(), 3);
}

TEST_F(GameManagerLifeCycleTest, AWinOfARewardlessLevelLaunchesTheNextLevelDirectly) {
    BootToMenu();
    StartLevel();
    // Gives the manager the level data it already has. The second argument is what makes the level
    // rewardless.
    Manager().ConfigureLevelData(Manager().MiniGameLevelDataBase(), true);
    Manager().model->solved = true;
    Manager().TriggerWin();
    // No pop-up is clicked on the way: the second start follows from the win itself.
    ASSERT_TRUE(TickUntil([this] { return Manager().starts == 2; }));
    EXPECT_TRUE(IsState(GameStateType::Game_ColumnSort));
    EXPECT_EQ(Progression().GetLevelIndex(MiniGameType::ColumnSort), 1);
    EXPECT_TRUE(IsPlaying());
    EXPECT_FALSE(Manager().HasTriggeredWinOrLose());
    EXPECT_EQ(Manager().WinCommandResult(), nullptr) << "cleared by the new launch";
    // From 4 lives the win goes back to 5, and the next start brings the count to 4 again.
    EXPECT_EQ(Lives(), 4) << "the won life came back and the next start took one";
}

TEST_F(GameManagerLifeCycleTest, ThePlayOnFilterAndARefusedEndStillEndInTheLosePopUp) {
    BootToMenu();
    StartLevel();
    GrantCoins(1000);
    // The play-on's booster cannot apply on this board: no offer, the level is lost at once.
    Installer()->Effect()->canApply = false;
    Fail();
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LevelLosePopUp) != nullptr; }));
    // The player has the coins for the offer, so it is the booster that keeps the offer from
    // showing.
    EXPECT_EQ(Find<IUiManagerService>().IsWindowOpen(ScreenIds::PlayOnPopUp), false);

    ASSERT_TRUE(Click(ScreenIds::LevelLosePopUp, true));
    ASSERT_TRUE(TickUntil([this] { return Manager().starts == 2; }));
    // The level was ended elsewhere: the end is refused, the lose pop-up still shows.
    EndMinigameCommandExtensions::ExecuteEndMinigameCommand(Commands());
    // Goes straight to the lose flow without an evaluation. The end command above has already
    // closed the level, so the flow must cope with being refused.
    Manager().TriggerLose();
    EXPECT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LevelLosePopUp) != nullptr; }));
}

TEST_F(GameManagerLifeCycleTest, AnAcceptedPlayOnThatCanNoLongerRunFallsBackToTheLoseFlow) {
    BootToMenu();
    StartLevel();
    GrantCoins(1000);
    const int coins = Coins();
    Fail();
    // The booster can still apply at this point, which is why the offer is shown and can be
    // accepted.
    ASSERT_TRUE(Click(ScreenIds::PlayOnPopUp, true));
    // While the pop-up closes, the booster stops applying: the continue would change nothing.
    Installer()->Effect()->canApply = false;
    // The lose pop-up follows directly, without the confirmation that a declined offer would
    // bring.
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LevelLosePopUp) != nullptr; }));
    EXPECT_EQ(Coins(), coins) << "nothing was paid";
    EXPECT_EQ(Installer()->Effect()->applied, 0);
    EXPECT_FALSE(IsPlaying());
}

TEST_F(GameManagerLifeCycleTest, AFailingBoosterEffectOrVerdictReleasesTheHudLockAndTheEvaluationGuard) {
    BootToMenu();
    StartLevel();
    Installer()->Effect()->throws = true;
    ApplyBoosterCommandExtensions::ExecuteApplyBoosterCommand(Commands(), BoosterConfigConstants::Booster_ExtraSpace,
                                                              std::shared_ptr<BoosterAdditionalDataBase>());
    Tick();
    // The effect counts the call even though it throws, so this proves that the failure really
    // came from the effect.
    EXPECT_EQ(Installer()->Effect()->applied, 1);
    // The lock has to be released on the failing path too, or the HUD's boosters would stay locked
    // for the rest of the level.
    EXPECT_EQ(Manager().MenuPresenter()->BoosterLockCount(), 0);

    // A booster the game has no effect for is logged and leaves the HUD alone.
    auto* undo = Find<ConfigService>().GetConfig<BoosterConfig>(BoosterConfigConstants::Booster_Undo);
    ASSERT_NE(undo, nullptr);
    // Must exist before the call, so that the message is captured.
    engine::ConsoleCapture console;
    Manager().ApplyBooster(*undo, ApplyBoosterCommand::Result{});
    EXPECT_TRUE(console.Contains(std::string(GameManagerLegacyBase::UnknownBoosterMessage) + undo->Name()));
    EXPECT_EQ(Manager().MenuPresenter()->BoosterLockCount(), 0);

    // Makes the check of the board itself fail, in the middle of an evaluation.
    Manager().model->throwOnCheck = true;
    Manager().EvaluateWinLoseConditions(0).Forget();
    // With no delay the evaluation is over when the call returns, so no tick is needed. If the
    // flag stayed set, later moves would be ignored, as a second evaluation is while one is
    // pending.
    EXPECT_FALSE(Manager().HasInitiatedCondition());
    Manager().model->throwOnCheck = false;
    Manager().model->solved = true;
    Manager().EvaluateWinLoseConditions(0).Forget();
    EXPECT_TRUE(Manager().HasTriggeredWinOrLose()) << "the next move is evaluated";
}

TEST_F(GameManagerLifeCycleTest, AWinWhoseResultNeverArrivesStillLeavesTheLevelAfterABoundedWait) {
    BootToMenu();
    StartLevel();
    EndMinigameCommandExtensions::ExecuteEndMinigameCommand(Commands());
    Manager().model->solved = true;
    Manager().TriggerWin();  // the win refuses: no level is playing any more
    // Stops ten frames short of the limit: the manager is still waiting for the result, so the
    // game scene is in place and no pop-up is open.
    Tick(GameManagerBase::WinResultWaitFrames - 10);
    EXPECT_TRUE(IsState(GameStateType::Game_ColumnSort));
    EXPECT_EQ(PopUp(ScreenIds::LevelWinPopUp), nullptr);
    // Without the win's result there is nothing for the reward screen to show: the classic popup
    // takes the player home.
    ASSERT_TRUE(Click(ScreenIds::LevelWinPopUp, false));
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Main); }));
    // The missing result and the failed win are each reported once, so the fallback leaves a trace
    // without repeating itself.
    EXPECT_EQ(Reports("WinResultMissing").size(), 1u);
    EXPECT_EQ(Reports("LevelWinFailed").size(), 1u);
}

}  // namespace
}  // namespace parlor
