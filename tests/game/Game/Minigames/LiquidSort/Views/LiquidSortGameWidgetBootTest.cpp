#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/FillEventArgs.h"
#include "Game/Minigames/LiquidSort/Commands/AddExtraBottleCommand.h"
#include "Game/Minigames/LiquidSort/Commands/LQSUndoCommand.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameInstaller.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameManager.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/PointerEventData.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortBoardText.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortSceneFind.h"
#include "support/BootSceneFixture.h"

namespace parlor::liquidsort {
namespace {

// The booted game with the first shipped liquid-sort level started: its board as the scene's
// view template builds it.
class LiquidSortGameWidgetBootTest : public parlor::test::BootSceneTest {
protected:
    LiquidSortGameInstaller* Installer() { return test::FindLiquidSortInstaller(*engine); }
    LiquidSortGameWidget* Board() {
        LiquidSortGameInstaller* installer = Installer();
        LiquidSortGameManager* manager = installer ? installer->Manager() : nullptr;
        return manager ? dynamic_cast<LiquidSortGameWidget*>(manager->GameWidget()) : nullptr;
    }
    // `fixture` replaces the started level's bottles, on one row, before its scene opens.
    void Start(std::vector<std::string> fixture = {}) {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(Find<CommandService>(), MiniGameType::LiquidSort);
        ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
        start.Execute();
        if (!fixture.empty()) {
            auto started = Find<IModelContainerService>().GetContainer<LiquidSortModelContainer>();
            started->Bottles = test::Bottles(fixture);
            started->PlatformSizes = std::vector<int>{static_cast<int>(fixture.size())};
            started->TutorialSteps.clear();
        }
        Find<GameStateService>().ChangeState(GameStateType::Game_LiquidSort).Forget();
        ASSERT_TRUE(TickUntil([this] { return Board() && !Board()->BottleWidgets().empty(); }));
        level = Find<IModelContainerService>().GetContainer<LiquidSortModelContainer>();
        ASSERT_NE(level, nullptr);
    }
    // The start, then the entrance's end, when taps reach the board.
    void StartAndWaitForTaps(std::vector<std::string> fixture = {}) {
        Start(std::move(fixture));
        ASSERT_TRUE(TickUntil([this] { return Board()->AcceptsTaps(); }));
        Tick(2);
    }
    LiquidSortBottleWidget& Bottle(int index) {
        LiquidSortBottleWidget* bottle = nullptr;
        EXPECT_TRUE(Board()->TryGetBottleById(index, bottle)) << index;
        return *bottle;
    }
    // As the event system delivers a press on the bottle's tap area.
    void Tap(int index) {
        engine::PointerEventData press;
        Bottle(index).OnPointerDown(press);
    }
    bool Pouring(int index) { return Bottle(index).Controller()->IsPouring(); }

    std::shared_ptr<LiquidSortModelContainer> level;
};

TEST_F(LiquidSortGameWidgetBootTest, TheBoardStandsTheSetUpsRowsAndIgnoresTapsUntilItsEntranceHasEnded) {
    Start();
    LiquidSortGameWidget& board = *Board();
    ASSERT_TRUE(level->PlatformSizes.has_value());
    EXPECT_EQ(board.Layout().Platforms(), *level->PlatformSizes) << "the rows are the set-up's";
    ASSERT_EQ(board.PlatformWidgets().size(), level->PlatformSizes->size());
    ASSERT_EQ(board.BottleWidgets().size(), level->Bottles.size());
    for (std::size_t i = 0; i < board.BottleWidgets().size(); ++i) {
        LiquidSortBottleWidget& bottle = *board.BottleWidgets()[i].Get();
        EXPECT_EQ(bottle.Index(), static_cast<int>(i));
        EXPECT_EQ(bottle.Params()->Model, level->Bottles[i]) << i;
        EXPECT_EQ(bottle._automationId->Id().Id, "Bottle");
        EXPECT_EQ(bottle._automationId->RuntimeSubId(), std::to_string(i));
    }

    // During the entrance a press reaches no handler.
    ASSERT_FALSE(board.AcceptsTaps());
    Tap(0);
    EXPECT_EQ(board.SelectedBottle(), nullptr);
    ASSERT_TRUE(TickUntil([&] { return board.AcceptsTaps(); }));
    Tick(2);
    Tap(0);
    EXPECT_EQ(board.SelectedBottle(), &Bottle(0));
    // The first level's tutorial now lets only its next bottle through.
    Tap(0);
    EXPECT_EQ(board.SelectedBottle(), &Bottle(0)) << "the tutorial's blocking step takes only bottle 1";
    Tap(2);
    EXPECT_EQ(board.SelectedBottle(), &Bottle(0));
}

TEST_F(LiquidSortGameWidgetBootTest, PoursRunThroughTheMoveCommandAPouringBottleIsNeitherSourceNorTargetAndTheWinReachesItsPopUp) {
    StartAndWaitForTaps();
    LiquidSortGameWidget& board = *Board();
    // The tutorial's pour: 0 into 1 completes bottle 1.
    Tap(0);
    Tap(1);
    EXPECT_EQ(board.SelectedBottle(), nullptr);
    ASSERT_EQ(level->Moves.size(), 1u) << "the move command ran at once";
    EXPECT_TRUE(level->Bottle(1).IsCompleted);
    Tick(3);
    ASSERT_TRUE(Pouring(0));

    // Bottle 0 pours out: it is refused as a source, and as a target bottle 2 stays selected.
    Tap(0);
    EXPECT_EQ(board.SelectedBottle(), nullptr);
    Tap(2);
    ASSERT_EQ(board.SelectedBottle(), &Bottle(2));
    Tap(0);
    EXPECT_EQ(board.SelectedBottle(), &Bottle(2)) << "a bottle pouring out is never a target";
    EXPECT_EQ(level->Moves.size(), 1u);

    ASSERT_TRUE(TickUntil([&] { return !Pouring(0); }));
    Tap(0);
    EXPECT_EQ(level->Moves.size(), 2u);
    EXPECT_TRUE(level->IsLevelSolved());
    EXPECT_FALSE(Find<IUiManagerService>().IsWindowOpen(ScreenIds::LevelWinPopUp)) << "the win waits for the pour";
    ASSERT_TRUE(TickUntil([&] { return Find<IUiManagerService>().IsWindowOpen(ScreenIds::LevelWinPopUp); }, 600));
}

TEST_F(LiquidSortGameWidgetBootTest, UndoLowersTheSelectedBottleAndAnExtraBottleJoinsItsRowTappable) {
    StartAndWaitForTaps();
    LiquidSortGameWidget& board = *Board();
    Tap(0);
    Tap(1);
    ASSERT_TRUE(TickUntil([&] { return !Pouring(0); }));
    Tick(30);
    // The tutorial's last step lets every bottle through.
    Tap(2);
    ASSERT_EQ(board.SelectedBottle(), &Bottle(2));
    auto& commands = Find<CommandService>();
    LQSUndoCommandExtensions::ExecuteLQSUndoCommand(commands);
    EXPECT_EQ(board.SelectedBottle(), nullptr) << "the undo lowers the selected bottle";
    EXPECT_TRUE(level->Moves.empty());
    EXPECT_FALSE(level->Bottle(1).IsCompleted);

    const std::size_t rows = board.PlatformWidgets().size();
    const int row0 = board.Layout().Platforms()[0];
    AddExtraBottleCommandExtensions::ExecuteAddExtraBottleCommand(commands);
    ASSERT_TRUE(TickUntil([&] { return board.BottleWidgets().size() == level->Bottles.size(); }));
    EXPECT_EQ(board.PlatformWidgets().size(), rows) << "a row of fewer than 7 takes it";
    EXPECT_EQ(board.Layout().Platforms()[0], row0 + 1);
    EXPECT_EQ(board.PlatformWidgets()[0]->Bottles().size(), static_cast<std::size_t>(row0 + 1));
    const int extra = static_cast<int>(level->Bottles.size()) - 1;
    EXPECT_EQ(Bottle(extra).Params()->Model, level->Bottles.back());
    Tick(30);
    // The new bottle takes a pour by a tap.
    Tap(0);
    Tap(extra);
    ASSERT_EQ(level->Moves.size(), 1u);
    EXPECT_EQ(level->Moves[0].first, (MoveBottleItemCommandParams{0, extra}));
}

TEST_F(LiquidSortGameWidgetBootTest, TwoPoursIntoOneBottleEachReactOnlyToTheirOwnFill) {
    // Bottles 0 and 1 each pour one unit into bottle 2; the second pour completes it.
    StartAndWaitForTaps({"ba..", "ca..", "aa..", "bb..", "cc.."});
    LiquidSortGameWidget& board = *Board();
    Tap(0);
    Tap(2);
    Tick(2);
    Tap(1);
    Tap(2);
    ASSERT_EQ(level->Moves.size(), 2u);
    ASSERT_TRUE(level->Bottle(2).IsCompleted);
    struct Fill {
        const BottleController* source;
        bool completionPlayed;
    };
    std::vector<Fill> fills;
    engine::Connection heard = Bottle(2).Controller()->FillCompleted().Connect([&](const FillEventArgs& args) {
        fills.push_back({&args.Source(), Bottle(2).HasTriggeredCompletedAnimation()});
    });
    ASSERT_TRUE(TickUntil([&] { return fills.size() == 2; }));
    EXPECT_EQ(fills[0].source, Bottle(0).Controller());
    EXPECT_FALSE(fills[0].completionPlayed) << "the first pour's fill does not complete the bottle the second pour completes";
    EXPECT_EQ(fills[1].source, Bottle(1).Controller());
    EXPECT_TRUE(fills[1].completionPlayed);
    EXPECT_EQ(board.SelectedBottle(), nullptr);
}

TEST_F(LiquidSortGameWidgetBootTest, APourThatLeavesNoPourReachesThePlayOnOfferOnceItHasPlayed) {
    // Pouring the b of bottle 0 onto bottle 2 completes it and leaves no pour and no empty bottle.
    StartAndWaitForTaps({"ab", "ab", "b."});
    Tap(0);
    Tap(2);
    ASSERT_TRUE(level->IsLevelFailed());
    EXPECT_FALSE(Find<IUiManagerService>().IsWindowOpen(ScreenIds::PlayOnPopUp)) << "the offer waits for the pour";
    ASSERT_TRUE(TickUntil([&] { return Find<IUiManagerService>().IsWindowOpen(ScreenIds::PlayOnPopUp); }));
    EXPECT_FALSE(Pouring(0));
}

}  // namespace
}  // namespace parlor::liquidsort
