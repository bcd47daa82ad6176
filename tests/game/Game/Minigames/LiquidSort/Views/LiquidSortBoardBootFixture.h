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
#include "game/Game/Minigames/LiquidSort/LiquidSortSceneFind.h"
#include "support/BootSceneFixture.h"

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
    // Where the drawn layers of a bottle disagree with its units, or "": as many layers as units,
    // a hidden marker on each hidden unit, and the units of one colour drawn alike.
    std::string DrawnBoardMismatch() {
        struct Unit {
            int bottle;
            const BottleItemModel* model;
            LiquidController* layer;
        };
        std::vector<Unit> units;
        for (const auto& ref : Board()->BottleWidgets()) {
            LiquidSortBottleWidget* bottle = ref.Get();
            if (!bottle || !bottle->Params() || !bottle->Params()->Model) return "a bottle without its model";
            std::vector<const BottleItemModel*> items;  // the poured units, bottom first
            for (const BottleItemModel& item : bottle->Params()->Model->Items)
                if (!item.IsEmpty()) items.push_back(&item);
            const std::vector<LiquidController*> layers = bottle->Controller()->LiquidLayers();
            if (layers.size() != items.size())
                return "bottle " + std::to_string(bottle->Index()) + " draws " + std::to_string(layers.size()) + " layers for " +
                       std::to_string(items.size()) + " units";
            for (std::size_t k = 0; k < items.size(); ++k) {
                const bool marked = layers[k]->HiddenSprite() && layers[k]->HiddenSprite()->GetGameObject().ActiveSelf();
                if (marked != items[k]->IsHidden) return "bottle " + std::to_string(bottle->Index()) + " unit " + std::to_string(k) + "'s marker";
                units.push_back({bottle->Index(), items[k], layers[k]});
            }
        }
        // Units of one colour are drawn in one colour (the test levels' colours may all look alike).
        for (const Unit& a : units)
            for (const Unit& b : units) {
                if (a.model->IsHidden || b.model->IsHidden || !a.model->SameColor(*b.model)) continue;
                const engine::Color ca = a.layer->liquidColor, cb = b.layer->liquidColor;
                if (ca.r != cb.r || ca.g != cb.g || ca.b != cb.b)
                    return "bottles " + std::to_string(a.bottle) + " and " + std::to_string(b.bottle) + " draw one colour apart";
            }
        return "";
    }
    template <class T>
    T* SceneService() {
        return ServiceLocator::ForSceneOf(*Installer()).TryGet<T>();
    }
    bool Pouring(int index) { return Bottle(index).Controller()->IsPouring(); }
    // Every analytics line written so far, oldest first.
    std::vector<nlohmann::json> Events() {
        ServiceLocator::Global().Get<AnalyticsService>().Flush();
        std::ifstream in(data.Root() / AnalyticsService::EventsFile);
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::shared_ptr<LiquidSortModelContainer> level;
    // The level index the game starts at: boosters unlock at the sixth level.
    int levelIndex = 0;
};

}  // namespace parlor::liquidsort::test
