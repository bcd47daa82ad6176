/*
 * Drives the field demo through one Tick per frame. In the Menu and Starting stages Tick lets
 * StepIntoDemoLevel advance, giving it one callback that issues the level set-up command and one
 * that tells when the pile is drawn. In the Shown stage it counts frames, then applies the mode
 * once and rests at Done.
 */
#include "FieldDemo.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "DemoLevel.h"
#include "Game/Minigames/TripleMatch/Commands/TRMSetupLevelCommand.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemsWidget.h"
#include "Services/CommandService/CommandService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace parlor::app {

namespace {

using namespace parlor::triplematch;

// Counted in ticks, so it is 3 s at 60 ticks a second.
constexpr int SettleFrames = 180;

// 45 items of 12 kinds on two layers of a 5 × 5 grid.
std::shared_ptr<TRMLevelData> DemoLevel() {
    nlohmann::json items = nlohmann::json::array();
    // The first 18 items are kinds 0 to 2, six of each, and the other 27 are kinds 3 to 11, three
    // of each, so each kind divides into triples. Item 30 has cell 5, layer 1 and kind 3 + 12 / 3
    // = 7, at x -0.4, y 0.15, z -0.4.
    for (int i = 0; i < 45; ++i) {
        const int cell = i % 25, layer = i / 25;
        items.push_back({{"item_type", i < 18 ? i / 6 : 3 + (i - 18) / 3},
                         {"layer", layer},
                         {"position", {{"x", -0.4 + 0.2 * (cell % 5)}, {"y", 0.15 * layer}, {"z", -0.8 + 0.4 * (cell / 5)}}}});
    }
    auto level = std::make_shared<TRMLevelData>();
    level->ReadJson({{"level_name", "Field demo"},
                     {"mini_game_type", "triple_match"},
                     {"uuid", "7e1a0000-0000-4000-8000-0000000000de"},
                     {"time_limit", 0},
                     {"items", items},
                     {"objectives", {{{"item_type", "Item1"}, {"count", 3}}}}});
    return level;
}

}  // namespace

void FieldDemo::Tick() {
    auto* screens = ServiceLocator::Global().TryGet<IUiManagerService>();
    auto* commands = ServiceLocator::Global().TryGet<CommandService>();
    // Until both services are registered the stage stays put and the next Tick asks again.
    if (!screens || !commands) return;
    if (_stage == DemoLevelStage::Menu || _stage == DemoLevelStage::Starting) {
        _stage = StepIntoDemoLevel(
            _stage, *screens, GameStateType::Game_TripleMatch,
            [&] {
                TRMSetupLevelCommandExtensions::ExecuteTRMSetupLevelCommand(*commands, DemoLevel());
                return true;
            },
            [] {
                TRMGameFieldItemsWidget* items = FindInLoadedScenes<TRMGameFieldItemsWidget>(engine::Engine::Current());
                // The first item stands for the whole pile; an empty list counts as not ready.
                return items && !items->GameItems().empty() && items->GameItems().front()->RenderersEnabled();
            });
        return;
    }
    // The counter moves only in the Shown stage, because the first test cuts the second off.
    if (_stage != DemoLevelStage::Shown || ++_shownFrames < SettleFrames) return;
    // Set before the widget is looked up, so the action gets a single try even if the field has
    // gone.
    _stage = DemoLevelStage::Done;
    TRMGameFieldItemsWidget* items = FindInLoadedScenes<TRMGameFieldItemsWidget>(engine::Engine::Current());
    if (!items) return;
    if (_mode == "highlight") items->HighlightByType(TRMGameItemType::Item1);
    else if (_mode == "fan") items->ApplyShuffleTest();
}

}  // namespace parlor::app
