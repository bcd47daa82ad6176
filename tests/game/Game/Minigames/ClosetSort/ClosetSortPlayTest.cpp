/*
 * Plays closet sort inside the whole game, from the main menu through the board to the win or lose
 * pop-up. Most tests start the first level from its card, tap cells through their pointer
 * handlers, and let frames run until the managers reach the expected state. Managers and views are
 * looked up afresh on each use, because they belong to the game scene and a view can be replaced
 * during a test. The last test builds a bare scene to check the installer on its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClosetSortBoardText.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/PlayOn/PlayOnDataProvider.h"
#include "Services/CommandService/CommandService.h"
#include "Services/LocatorService/ServiceLocatorScene.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Ui/PopUps/LevelFlowPopUpView.h"

#include "Game/Minigames/ClosetSort/Managers/ClosetSortGameInstaller.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortGameManager.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortGameViewManager.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortShelvesManager.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortBoardView.h"
#include "Game/Minigames/ClosetSort/Views/ShelfCellView.h"
#include "Game/Minigames/ClosetSort/Views/ShelfView.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderSystem.h"
#include "engine/world/Camera.h"
#include "support/FixtureGameTest.h"
#include "support/PlayScriptSaves.h"

namespace parlor::closetsort {
namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

// The shipped game booted to its main menu; closet sort started from its card and start pop-up.
class ClosetSortPlayTest : public test::FixtureGameTest {
protected:
    // Closet sort stands unlocked in the save, from the player's first wins.
    void BuildUnlocked() {
        // The save has to be in place before Build.
        test::InstallPlayScriptSave("closet_sort_unlocked.json", data.Root());
        Build();
    }
    // Null until the closet-sort scene is there. The helpers below dereference it, so waiting code
    // must check it first.
    ClosetSortGameInstaller* ClosetInstaller() { return SceneRootComponent<ClosetSortGameInstaller>(); }
    ClosetSortGameManager& GameManager() { return *dynamic_cast<ClosetSortGameManager*>(ClosetInstaller()->GameManager()); }
    ClosetSortShelvesManager& Shelves() {
        return ServiceLocator::ForScene(ClosetInstaller()->GetGameObject().GetScene()).Get<ClosetSortShelvesManager>();
    }
    ClosetSortBoardView& Board() {
        // Fetched again on each call: one test tears the view down and creates another, and a
        // stored board would then point at the old one.
        return *ServiceLocator::ForScene(ClosetInstaller()->GetGameObject().GetScene()).Get<ClosetSortGameViewManager>().View()->BoardView();
    }
    // A tap on the cell as the player's pointer gives it.
    void Tap(Vector2Int address) {
        engine::PointerEventData data;
        // Calls the cell's handler directly, so no camera or hit test is involved. The address is
        // the shelf's index in level order and then the cell.
        Board().GetShelf(address.x)->GetCell(address.y)->OnPointerClick(data);
    }
    bool Playing() { return ServiceLocator::Global().Get<LevelProgressionDataProvider>().Model()->CurrentlyPlayingSequenceEntry.has_value(); }
    // Through the menu's play button to the first level's board, its tutorial showing.
    void StartFromTheMenu() {
        BuildUnlocked();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_LT(RunToMainMenu(), 5.0);
        ASSERT_TRUE(PlayFromCard(MiniGameType::ClosetSort));
        ASSERT_TRUE(TickUntil([this] {
            // The order of the checks matters: GameManager dereferences the installer, so the
            // installer is tested before it. Waiting for the launch to end keeps later taps from
            // arriving too early.
            return IsState(GameStateType::Game_ClosetSort) && ClosetInstaller() && GameManager().Model() &&
                   !GameManager().IsLaunchingGame();
        }));
    }
};

TEST_F(ClosetSortPlayTest, TheMenusButtonStartsTheFirstShippedLevelWhichTheTutorialsMovesAndOneMoreWin) {
    StartFromTheMenu();
    ASSERT_NE(GameManager().LevelData(), nullptr);
    EXPECT_EQ(GameManager().LevelData()->LevelGuid().ToString('D'), "c1050000-0000-4000-8000-000000000001");
    ASSERT_EQ(Board().Shelves().size(), 3u);

    // The tutorial lets only the hand's cell through.
    Tap({2, 0});
    EXPECT_EQ(Shelves().SelectedGameItem(), ClosetSortShelvesManager::NO_SELECTED_GAME_ITEM);
    EXPECT_EQ(Shelves().TouchNumber(), 0);
    Tap({0, 2});
    EXPECT_EQ(Shelves().SelectedGameItem(), (Vector2Int{0, 2}));
    Tap({1, 1});
    EXPECT_TRUE(Shelves().IsCascading());
    // Taps during the cascade are ignored entirely.
    const int touches = Shelves().TouchNumber();
    Tap({2, 0});
    EXPECT_EQ(Shelves().TouchNumber(), touches);
    EXPECT_EQ(Shelves().SelectedGameItem(), ClosetSortShelvesManager::NO_SELECTED_GAME_ITEM);
    ASSERT_TRUE(TickUntil([this] { return !Shelves().IsCascading(); }, 120));
    // The first move ends without a win or a loss, so the level must still be open for the last
    // two taps.
    EXPECT_FALSE(GameManager().HasTriggeredWinOrLose());

    Tap({2, 0});
    Tap({0, 2});
    // The model is solved as soon as the second tap is handled; the pop-up follows only after the
    // animations.
    EXPECT_TRUE(GameManager().Model()->IsLevelSolved());
    ASSERT_TRUE(LeaveWinPopup(false)) << "home from the win popup";
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Main) && GameCard(MiniGameType::ClosetSort); }));
    // Going home has to clear the current entry, and the level index moves from the first level to
    // the second.
    EXPECT_FALSE(Playing());
    EXPECT_EQ(ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetLevelIndex(MiniGameType::ClosetSort), 1);
}

TEST_F(ClosetSortPlayTest, TheFirstStepsBubbleAndHandStandInsideANarrowWindow) {
    const engine::Vector2 window{540, 960};
    BuildUnlocked();
    ASSERT_LT(RunToMainMenu(), 5.0);
    engine::Camera* boot = engine::Camera::Main(*engine);
    ASSERT_NE(boot, nullptr);
    // The size is set before the level is opened, so the board and the tutorial are laid out for
    // the narrow window from the start.
    boot->SetScreenSize(window);
    ASSERT_TRUE(PlayFromCard(MiniGameType::ClosetSort));
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Game_ClosetSort) && ClosetInstaller() && GameManager().Model() && !GameManager().IsLaunchingGame(); }));
    // A second of frames gives the bubble and the hand time to appear and settle before they are
    // measured.
    Tick(60);
    // What the next drawn frame does to the canvases: nothing may move then.
    engine::UiRenderSystem::UpdateCanvases(*engine, window);
    TutorialView* view = ClosetInstaller()->_tutorialViewManager->View();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Bubble()->ActiveInHierarchy());
    for (engine::Vector2 corner : view->Bubble()->GetComponent<engine::RectTransform>()->GetWorldCorners()) {
        EXPECT_GE(corner.x, 0);
        EXPECT_LE(corner.x, window.x);
        EXPECT_GE(corner.y, 0);
        EXPECT_LE(corner.y, window.y);
    }
    ASSERT_TRUE(view->Hand()->GetGameObject().ActiveInHierarchy());
    auto corners = view->Hand()->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the hand's
    // rectangle.
    const engine::Vector2 handCentre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // The hand is drawn on a canvas and the cell stands in the world, so the cell is projected to
    // window pixels to compare them. Shelf 0, cell 2 is the tutorial's first cell, the one the
    // other tests tap first.
    const engine::Vector2 cell = boot->WorldToScreenPoint(Board().GetShelf(0)->GetCell(2)->GetTransform().Position());
    EXPECT_NEAR(handCentre.x, cell.x, 40) << "window pixels";
    EXPECT_NEAR(handCentre.y, cell.y, 40);
}

TEST_F(ClosetSortPlayTest, TheVerdictComesSixTenthsOfASecondAfterTheMovesAnimationsHaveRun) {
    StartFromTheMenu();
    Tap({0, 2});
    Tap({1, 1});
    // The first move's verdict (the level goes on) has come and gone.
    Tick(120);
    EXPECT_FALSE(GameManager().HasTriggeredWinOrLose());
    Tap({2, 0});
    Tap({0, 2});
    // The last move: the 1 slides two cells along and the run vanishes.
    const float animations = Board().Distance({6, 0}, 0, {0, 0}, 2) * ShelfCellView::MoveTimePerDistance + ShelfView::MatchTime;
    const int verdictFrame = static_cast<int>((animations + ClosetSortShelvesManager::VerdictDelay) / FrameSeconds);
    int frames = 0;
    // The limit of 300 frames ends the loop if no verdict comes, and the comparison below then
    // fails instead of the test hanging.
    while (!GameManager().HasTriggeredWinOrLose() && frames < 300) {
        Tick();
        ++frames;
    }
    // Counting starts right after the second tap, and two frames of slack cover the rounding of
    // the several stages to whole frames.
    EXPECT_NEAR(frames, verdictFrame, 2);
}

TEST_F(ClosetSortPlayTest, RefusedTapsGiveTheWrongTapFeedbackAndReportWhatTheyDid) {
    StartFromTheMenu();
    // Past the tutorial's hand steps, then a board with glass and curtained shelves in place of
    // the level's, as a replay would build it.
    Tap({0, 2});
    Tap({1, 1});
    ASSERT_TRUE(TickUntil([this] { return !Shelves().IsCascading(); }, 120));
    auto& viewManager = ServiceLocator::ForScene(ClosetInstaller()->GetGameObject().GetScene()).Get<ClosetSortGameViewManager>();
    // The manager is told before the old view goes and again once the new one exists; the new
    // board is prepared and launched only after that, so it is shown on the new view.
    Shelves().BeforeViewChanged();
    viewManager.TearDownView();
    viewManager.CreateView();
    Shelves().OnViewChanged();
    // The manager plays on this very object, as the rows read from it below show, so it has to
    // stay alive for as long as taps are sent.
    ClosetSortLevelModel board({boardtext::Shelf(0, 0, "12."), boardtext::Shelf(4, 0, "31", ShelfType::Locked),
                                boardtext::Shelf(7, 0, "2", ShelfType::Hidden), boardtext::Shelf(9, 0, "1.1")});
    ASSERT_TRUE(board.CanPlay());
    Shelves().Prepare(board);
    Shelves().Launch();
    Tick();
    // The tutorial's taps have already been recorded, so the current sizes mark where this test's
    // own records begin.
    const auto journalFrom = JournalLines().size();
    const auto clicksFrom = LevelItemClicks().size();
    const auto movesFrom = LevelMoves().size();

    Tap({1, 0});  // glass, nothing picked: refused
    EXPECT_EQ(Shelves().SelectedGameItem(), ClosetSortShelvesManager::NO_SELECTED_GAME_ITEM);
    Tap({0, 2});  // an empty cell: refused
    Tap({0, 0});  // picked
    EXPECT_EQ(Shelves().SelectedGameItem(), (Vector2Int{0, 0}));
    Tap({0, 0});  // put back
    EXPECT_EQ(Shelves().SelectedGameItem(), ClosetSortShelvesManager::NO_SELECTED_GAME_ITEM);
    Tap({0, 1});  // picked
    // The refused move also clears the selection, so the next tap picks an item again instead of
    // trying a second target. The rows below show that the board did not change.
    Tap({2, 0});  // onto the curtain: the move is refused, the item put back, nothing picked
    EXPECT_EQ(Shelves().SelectedGameItem(), ClosetSortShelvesManager::NO_SELECTED_GAME_ITEM);
    EXPECT_EQ(boardtext::Rows(board), (std::vector<std::string>{"12.", "31", "2", "1.1"}));
    Tap({0, 0});
    Tap({0, 2});  // a move into the empty cell
    // The 1 moves from cell 0 to cell 2 and leaves a gap, turning "12." into ".21"; nothing slides
    // over to close it.
    EXPECT_EQ(boardtext::Rows(board), (std::vector<std::string>{".21", "31", "2", "1.1"}));

    struct Expected {
        std::vector<int> cell;
        bool movable;
        bool playable;
        int outcome;
    };
    // In tap order: outcome 1 is a tap that picks an item; 2 is a refused tap with nothing picked,
    // or putting the item back; 0 is a tap on a target while an item is picked, whether or not the
    // move succeeds. The flags depend on that moment too: the empty cell (0, 2) is neither movable
    // nor playable at first, but both once an item is waiting to go there.
    const Expected expected[] = {
        {{1, 0}, false, false, 2}, {{0, 2}, false, false, 2}, {{0, 0}, true, true, 1}, {{0, 0}, true, true, 2},
        {{0, 1}, true, true, 1},   {{2, 0}, true, false, 0}, {{0, 0}, true, true, 1}, {{0, 2}, true, true, 0},
    };
    std::vector<nlohmann::json> clicks = LevelItemClicks(), moves = LevelMoves();
    clicks.erase(clicks.begin(), clicks.begin() + static_cast<std::ptrdiff_t>(clicksFrom));
    moves.erase(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(movesFrom));
    std::vector<nlohmann::json> touches;
    const auto records = JournalLines();
    // The journal holds other kinds of records as well, so only the touches are kept, in the order
    // they happened.
    for (std::size_t i = journalFrom; i < records.size(); ++i)
        if (records[i].value("name", "") == "GameElementTouched") touches.push_back(records[i]["record"]);
    // Equal counts are required before the loop, because it indexes both lists by the position in
    // the expected table.
    ASSERT_EQ(clicks.size(), std::size(expected));
    ASSERT_EQ(touches.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(testing::Message() << "tap " << i);
        EXPECT_EQ(clicks[i]["position"], nlohmann::json(expected[i].cell));
        EXPECT_EQ(clicks[i]["is_movable"], expected[i].movable);
        EXPECT_EQ(clicks[i]["is_playable"], expected[i].playable);
        EXPECT_EQ(touches[i]["outcome"],
                  *GameElementTouched::WireString(static_cast<GameElementTouched::Outcome>(expected[i].outcome)));
        EXPECT_EQ(touches[i]["cell_x"], expected[i].cell[0]);
        EXPECT_EQ(touches[i]["cell_y"], expected[i].cell[1]);
    }
    // Only the accepted move is reported. The one refused by the curtain appears among the clicks
    // and touches but not here.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]["from"], nlohmann::json({0, 0}));
    EXPECT_EQ(moves[0]["to"], nlohmann::json({0, 2}));
}

// A hand-made board that is lost the moment it is set up gets its verdict at once, as after a
// move. Closet sort ships no play-on (it has no booster effect to run one), so the loss goes
// straight to the lose pop-up, whose home button leads back to the menu.
TEST_F(ClosetSortPlayTest, ABoardLostAtItsSetUpGoesStraightToTheLosePopUpAndHome) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    EXPECT_EQ(ServiceLocator::Global().Get<PlayOnDataProvider>().GetPlayOnConfig(MiniGameType::ClosetSort, MiniGameFailReason::OutOfAttempts),
              nullptr)
        << "no play-on the game cannot run";
    // The save of this test does not unlock closet sort, so the command is run directly instead of
    // going through the card. It also creates the current entry that is changed below.
    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Find<CommandService>(), MiniGameType::ClosetSort);
    auto lost = std::make_shared<ClosetSortLevelData>(Guid::Parse("0dd0dd0d-0000-4000-8000-000000000001"));
    lost->Shelves = {boardtext::Shelf(0, 0, "123"), boardtext::Shelf(3, 0, "456")};
    // Six different items and no empty cell: no three can ever be alike. Checked on a separate
    // model first, so that a failure further on is not blamed on the board.
    ASSERT_TRUE(ClosetSortLevelModel(lost->Shelves).IsLevelFailed());
    // The level is exchanged after the command has set the entry and before the state changes,
    // because the game scene takes its level from the entry when it starts.
    Find<IModelContainerService>().GetContainer<GameMetaModelContainer>()->LevelProgressionModel.CurrentlyPlayingSequenceEntry->LevelData = lost;
    Find<GameStateService>().ChangeState(GameStateType::Game_ClosetSort).Forget();

    bool offeredPlayOn = false;
    ASSERT_TRUE(TickUntil([&] {
        // Asked on every frame until the lose pop-up opens, so a play-on offer that appeared and
        // closed again would still be noticed.
        offeredPlayOn |= Find<IUiManagerService>().IsWindowOpen(ScreenIds::PlayOnPopUp);
        return Find<IUiManagerService>().IsWindowOpen(ScreenIds::LevelLosePopUp);
    }, 600));
    EXPECT_FALSE(offeredPlayOn);
    EXPECT_TRUE(GameManager().HasTriggeredWinOrLose());

    UiScreen* lose = nullptr;
    ASSERT_TRUE(Find<IUiManagerService>().TryGetTopWindow(ScreenIds::LevelLosePopUp, lose));
    Tick(60);
    // Finds the home button by its automation id among all the children of the pop-up, then clicks
    // it through the button itself without a pointer.
    for (auto* id : lose->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>())
        if (id->Id().Id == LevelFlowPopUpView::SecondaryButtonId(ScreenIds::LevelLosePopUp)) id->GetGameObject().GetComponent<UiButton>()->InvokeClick();
    EXPECT_TRUE(TickUntil([this] { return IsState(GameStateType::Main); }, 600));
}

// Without a view parent or a camera the scene cannot show a board: the installer refuses and
// says which is missing, rather than following a null reference.
TEST_F(ClosetSortPlayTest, TheInstallerRefusesWithoutAViewParentOrACameraAndSaysWhich) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    struct SceneContext : ContextBase {};
    // A scene made by hand, with a locator and a context but without the parts the installer looks
    // for.
    engine::Scene& scene = engine->Scenes().CreateScene("ClosetSortWithout");
    scene.CreateObject("ServiceLocator")->AddComponent<ServiceLocatorScene>();
    engine::GameObject* root = scene.CreateObject("SceneContext");
    auto* installer = root->AddComponent<ClosetSortGameInstaller>();
    auto* context = root->AddComponent<SceneContext>();
    // Gives the message of the refusal, or an empty string when Register does not throw, which
    // then fails the comparison. An exception of another type is not caught here and fails the
    // test.
    const auto refusal = [&] {
        try {
            installer->Register(*context);
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(refusal(), std::string(ClosetSortGameInstaller::RefusalPrefix) + "no view parent is set");
    // Setting the view parent moves the refusal on to the camera, so the parent is checked first.
    // Register is called again on the same installer, so a refusal must leave it able to try once
    // more.
    installer->_viewParent = scene.CreateObject("Board");
    EXPECT_EQ(refusal(), std::string(ClosetSortGameInstaller::RefusalPrefix) + "no camera is set");
}

}  // namespace
}  // namespace parlor::closetsort
