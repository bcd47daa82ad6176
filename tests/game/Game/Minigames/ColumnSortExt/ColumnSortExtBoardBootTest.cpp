/*
 * Plays the extended column sort in the fully booted game, from the main menu to a won level. The
 * fixture's Start runs the start command, changes the game state, waits for the board to match the
 * level's container and closes the pop-ups in front of it. After that a test acts only through
 * pointer presses on rod views, and reads the effect from the board widget, the container, the
 * progression and the inventory. Board and level are usable only after Start, while the config
 * test needs no level and stops at the main menu.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ColumnSortExtBoard.h"
#include "ColumnSortExtSolver.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/ColumnSort/ColumnSortConstants.h"
#include "Game/Minigames/ColumnSort/Views/RodHintItemView.h"
#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtItemKinds.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"
#include "Game/Minigames/ColumnSortExt/Managers/ColumnSortExtGameInstaller.h"
#include "Game/Minigames/ColumnSortExt/Managers/ColumnSortExtGameManager.h"
#include "Game/Minigames/ColumnSortExt/MoveRodItemCommand.h"
#include "Game/Minigames/ColumnSortExt/RodItemConfig.h"
#include "Game/Minigames/ColumnSortExt/Views/ColumnSortExtGameWidget.h"
#include "Game/Core/LevelSequenceData.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Ui/Components/BoosterButtonWidget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/PointerEventData.h"
#include "support/BootSceneFixture.h"

namespace parlor::columnsortext {
namespace {

// The booted game with a shipped level of the extended column sort started and its scene open.
class ColumnSortExtBoardBootTest : public parlor::test::BootSceneTest {
protected:
    // Searches the loaded scenes afresh on each call and gives null until the game's scene is
    // there. Manager() and Board() pass that null on, which lets a wait loop poll them while the
    // scene is still loading.
    ColumnSortExtGameInstaller* Installer() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            if (auto* root = scene->Find(GameStateScenes::RootName))
                if (auto* installer = root->GetComponent<ColumnSortExtGameInstaller>()) return installer;
        return nullptr;
    }
    ColumnSortExtGameManager* Manager() { return Installer() ? Installer()->Manager() : nullptr; }
    ColumnSortExtGameWidget* Board() { return Manager() ? dynamic_cast<ColumnSortExtGameWidget*>(Manager()->GameWidget()) : nullptr; }
    std::shared_ptr<GameMetaModelContainer> Meta() { return Find<IModelContainerService>().GetContainer<GameMetaModelContainer>(); }

    // The steps depend on each other: the command creates the level's container, the state change
    // opens the scene, and the board can only be compared with the container once both exist. The
    // index counts from zero into the sequence, so Start(7) plays Levels[7].
    void Start(int levelIndex) {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        Meta()->LevelProgressionModel.GetMinigameProgression(MiniGameType::ColumnSortExt)->CurrentLevelIndex = levelIndex;
        auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(Find<CommandService>(), MiniGameType::ColumnSortExt);
        ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
        start.Execute();
        level = Find<IModelContainerService>().GetContainer<ColumnSortExtModelContainer>();
        ASSERT_NE(level, nullptr);
        Find<GameStateService>().ChangeState(GameStateType::Game_ColumnSortExt).Forget();
        // Board() is null until the scene is up, so it is tested before its rods are counted. The
        // equal count shows that the widgets were made for this level.
        ASSERT_TRUE(TickUntil([this] { return Board() && Board()->RodWidgets().size() == level->Rods.size(); }));
        ASSERT_TRUE(SkipLevelGoals());
        // Taps are taken only once the goals and any item tutorial are closed; a tap sent earlier
        // would not lift a rod.
        ASSERT_TRUE(CloseItemTutorialPopUpsUntil([this] { return Board()->AcceptsTaps(); }));
        Tick(2);
    }
    // A pointer press without a release is enough, because the rods react on pointer down. The
    // tick lets the game run before the caller looks at the result.
    void Tap(int rod) {
        engine::PointerEventData press;
        Board()->GetRodWidget(rod)->View()->OnPointerDown(press);
        Tick();
    }

    std::shared_ptr<ColumnSortExtModelContainer> level;
};

TEST_F(ColumnSortExtBoardBootTest, EveryColourOfTheOrderHasAShippedKindInATintOfItsOwn) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    auto& configs = Find<ConfigService>();
    std::vector<VTColor> tints;
    for (const columnsort::RodItemColor color : columnsort::ColumnSortConstants::ColorsOrder) {
        SCOPED_TRACE(std::string(columnsort::RodItemColorName(color)));
        const RodItemConfig* kind = ColumnSortExtItemKinds::KindOf({columnsort::RodItem::Donut, color}).Get(&configs);
        ASSERT_NE(kind, nullptr);
        EXPECT_FALSE(kind->FrontSprite.Uuid().IsEmpty());
        EXPECT_FALSE(kind->VeilPreview.Uuid().IsEmpty());
        // Each new tint is compared with all those collected before it, so every pair of colours
        // is checked once.
        for (const VTColor& other : tints) EXPECT_NE(kind->Tint, other);
        tints.push_back(kind->Tint);
    }
}

// A shipped level with hidden pieces, played by taps on its rods: a lift marks the rods the run
// fits on, the solver's moves win, and the win reaches the progression and the stars once.
TEST_F(ColumnSortExtBoardBootTest, ALevelIsWonByTapsOnItsRodsAndItsWinCountsOnce) {
    Start(7);
    ColumnSortExtGameWidget& board = *Board();
    // No boosters in this game: the HUD shows no booster button.
    EXPECT_TRUE(Installer()->GetGameObject().GetComponentsInChildren<BoosterButtonWidget>(true).empty());
    for (const auto& rod : board.RodWidgets()) {
        // The sub-id is the rod's index, so the rod at index 3 must answer to "Rod:3".
        const InteractionId id = rod->View()->automationId->Id();
        EXPECT_EQ(id.Id + ":" + id.RuntimeSubId, "Rod:" + std::to_string(rod->Index()));
    }

    // The solver reads the live container, so its moves fit the rods as the set-up left them. They
    // stay valid through the hint check below, because the lifted run is put back before play.
    const ColumnSortExtSolver::Result solved = ColumnSortExtSolver::Solve(ColumnSortExtBoard::FromContainer(*level));
    ASSERT_EQ(solved.Outcome, SolverStatus::Solved);
    const ColumnSortExtSolver::Move first = solved.Moves.front();
    Tap(first.From);
    EXPECT_EQ(board.SelectedRodIndex(), first.From);
    for (const auto& rod : board.RodWidgets()) {
        // The lifted rod is left out, since a move onto itself is refused for a reason that has
        // nothing to do with fitting.
        if (rod->Index() == first.From) continue;
        // The expected hint comes from the move command itself, so the marks are held to the same
        // rule that decides the move.
        const bool fits = MoveRodItemCommandExtensions::GetMoveRodItemCommand(Find<CommandService>(), first.From, rod->Index()).CanExecute();
        EXPECT_EQ(rod->View()->HintItem()->IsHintActive(), fits) << "rod " << rod->Index();
    }
    // The rod must be put down again here. Otherwise the first tap of the solution below would act
    // on a run already lifted, and each later pair of taps would be out of step.
    Tap(first.From);
    EXPECT_EQ(board.SelectedRodIndex(), ColumnSortExtGameWidget::NoSelectedRod) << "a second tap puts the run back";

    const auto& inventory = ServiceLocator::Global().Get<InventoryDataProvider>();
    // The balance is read before any move, so the win can be checked as a difference, whatever the
    // save started with.
    const std::int32_t stars = inventory.GetResourceAmount(ResourceConfigConstants::Stars);
    std::int32_t won = 0;
    const auto& provider = ServiceLocator::Global().Get<LevelProgressionDataProvider>();
    // Sums the star entries alone, as a level's rewards can hold other resources too. The index
    // matches the one given to Start.
    for (const ResourceData& reward : provider.GetLevelRewards(provider.GetSequenceData(MiniGameType::ColumnSortExt)->Levels[7].Difficulty))
        if (reward.Config.ToStringId() == ResourceConfigConstants::Stars.ToString()) won += reward.Amount;
    // With a reward of zero the balance check below would pass even if nothing had been paid out.
    ASSERT_GT(won, 0);
    auto& progression = *Meta()->LevelProgressionModel.GetMinigameProgression(MiniGameType::ColumnSortExt);
    // Two taps make one move: the first lifts the run at From, the second sets it down on To.
    for (const ColumnSortExtSolver::Move& move : solved.Moves) {
        Tap(move.From);
        Tap(move.To);
    }
    EXPECT_TRUE(level->IsLevelSolved());
    // The rods are already solved at this point, but the manager may react some ticks later, so
    // the test waits for it before reading progression and stars.
    ASSERT_TRUE(TickUntil([this] { return Manager()->HasTriggeredWinOrLose(); }));
    EXPECT_EQ(progression.CurrentLevelIndex, 8);
    EXPECT_EQ(inventory.GetResourceAmount(ResourceConfigConstants::Stars), stars + won);
    // The extra ticks give a repeated win time to show; a second count would bring the index to 9.
    Tick(120);
    EXPECT_EQ(progression.CurrentLevelIndex, 8) << "once";
}

}  // namespace
}  // namespace parlor::columnsortext
