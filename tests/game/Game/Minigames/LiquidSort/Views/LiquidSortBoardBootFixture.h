#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Tutorial/TutorialStep.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameInstaller.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameManager.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/GameItemTutorialView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/ui/Button.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "Game/Minigames/LiquidSort/Bottle/LiquidController.h"
#include "engine/core/Transform.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortBoardText.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortDrawnBoard.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortSceneFind.h"
#include "support/BootSceneFixture.h"
#include "support/AnalyticsJournal.h"

namespace parlor::liquidsort::test {

// The booted game with the first shipped liquid-sort level started: its board as the scene's
// view template builds it, tapped as the event system delivers a press.
class LiquidSortBoardBootTest : public parlor::test::BootSceneTest {
protected:
    LiquidSortGameInstaller* Installer() { return FindLiquidSortInstaller(*engine); }
    LiquidSortGameManager* Manager() {
        LiquidSortGameInstaller* installer = Installer();
        return installer ? installer->Manager() : nullptr;
    }
    LiquidSortGameWidget* Board() {
        LiquidSortGameManager* manager = Manager();
        return manager ? dynamic_cast<LiquidSortGameWidget*>(manager->GameWidget()) : nullptr;
    }
    // `fixture` replaces the started level's bottles, on the given rows (one row when none), and
    // `steps` its tutorial, before its scene opens.
    void Start(std::vector<std::string> fixture = {}, std::vector<int> rows = {}, std::vector<TutorialStep> steps = {}) {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        if (levelIndex > 0) {
            auto meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
            meta->LevelProgressionModel.GetMinigameProgression(MiniGameType::LiquidSort)->CurrentLevelIndex = levelIndex;
        }
        auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(Find<CommandService>(), MiniGameType::LiquidSort);
        ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
        start.Execute();
        if (!fixture.empty()) {
            auto started = Find<IModelContainerService>().GetContainer<LiquidSortModelContainer>();
            started->Bottles = Bottles(fixture);
            started->PlatformSizes = rows.empty() ? std::vector<int>{static_cast<int>(fixture.size())} : rows;
            started->TutorialSteps = std::move(steps);
        }
        Find<GameStateService>().ChangeState(GameStateType::Game_LiquidSort).Forget();
        ASSERT_TRUE(TickUntil([this] { return Board() && !Board()->BottleWidgets().empty(); }));
        level = Find<IModelContainerService>().GetContainer<LiquidSortModelContainer>();
        ASSERT_NE(level, nullptr);
    }
    // The start, then the entrance's end, when taps reach the board; the goal and the obstacles'
    // explanations on the way are skipped and closed as a player does.
    void StartAndWaitForTaps(std::vector<std::string> fixture = {}, std::vector<int> rows = {}, std::vector<TutorialStep> steps = {}) {
        Start(std::move(fixture), std::move(rows), std::move(steps));
        ASSERT_TRUE(SkipLevelGoals());
        ASSERT_TRUE(CloseItemTutorialPopUpsUntil([this] { return Board()->AcceptsTaps(); }));
        Tick(2);
    }
    GameItemTutorialView* ObstaclePopUp() {
        GameItemTutorialView* view = nullptr;
        return Find<IUiManagerService>().TryGetTopWindow(ScreenIds::GameItemTutorialPopUp, view) ? view : nullptr;
    }
    LiquidSortBottleWidget& Bottle(int index) {
        LiquidSortBottleWidget* bottle = nullptr;
        EXPECT_TRUE(Board()->TryGetBottleById(index, bottle)) << index;
        return *bottle;
    }
    void Tap(int index) {
        engine::PointerEventData press;
        Bottle(index).OnPointerDown(press);
    }
    // A player's tap on the bottle's glass: a press and a release at its place on screen, through
    // the event system, so whatever covers the board can take it.
    void PointerTap(int index) {
        // The app's host brings the event system; the booted test adds one the first time.
        if (!engine::EventSystem::Current())
            engine->Scenes().DontDestroyOnLoadScene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Camera* camera = engine::Camera::Main(*engine);
        engine::EventSystem* events = engine::EventSystem::Current();
        ASSERT_TRUE(camera && events);
        const engine::Vector3 at = Bottle(index).GetTransform().Position();
        const engine::Vector2 screen = camera->WorldToScreenPoint({at.x, at.y + 1, at.z});
        events->GetInput().InjectPointerDown(0, screen);
        Tick();
        events->GetInput().InjectPointerUp(0, screen);
        Tick();
    }
    std::string DrawnBoardMismatch() { return DrawnLiquidSortBoardMismatch(*Board()); }
    template <class T>
    T* SceneService() {
        return ServiceLocator::ForSceneOf(*Installer()).TryGet<T>();
    }
    bool Pouring(int index) { return Bottle(index).Controller()->IsPouring(); }
    // Every analytics line written so far, oldest first.
    std::vector<nlohmann::json> Events() {
        std::vector<nlohmann::json> lines;
        for (const nlohmann::json& journalLine : ::parlor::test::JournalLines(data.Root())) lines.push_back(journalLine);
        return lines;
    }

    std::shared_ptr<LiquidSortModelContainer> level;
    // The level index the game starts at: boosters unlock at the sixth level.
    int levelIndex = 0;
};

}  // namespace parlor::liquidsort::test
