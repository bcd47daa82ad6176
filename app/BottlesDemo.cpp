/*
 * Replaces the main menu with a liquid-sort board of four fixture bottles. Tick waits for the
 * menu, hides it and calls Open once; Open makes a camera of its own and asks the prefab factory
 * for the view, backdrop and stars without waiting for any of them. BuildRow then runs as a
 * coroutine that makes the platform first and sets the bottles on it in order. Each widget is
 * configured in its setup step, so what those lambdas capture has to outlive Open.
 */
#include "BottlesDemo.h"

#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/LiquidSort/Models/BottleModel.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBottleWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortCameraGameWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameBackgroundWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortPlatformWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortStarsWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortWidgetTemplates.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/UiManagerService/UiScreen.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace parlor::app {

namespace {

using namespace parlor::liquidsort;
using T = LiquidSortWidgetTemplates;

// This width and the spacing below serve both the platform and the camera's fit in Open, so the
// view follows when either changes.
constexpr float BottleWidth = 2.5f;
constexpr float Spacing = 0.7f;
constexpr int OverTheGame = 100;  // camera depth above the boot scene's

// The shipped colour configs of red, blue, yellow and green.
BottleItemModel Unit(char colour, bool hidden = false) {
    // Any letter other than r, b and y gets the last id, the green one.
    const char* id = colour == 'r' ? "1a5d0000aa0040008000000000000100"
                     : colour == 'b' ? "1a5d0000aa0040008000000000000101"
                     : colour == 'y' ? "1a5d0000aa0040008000000000000102"
                                     : "1a5d0000aa0040008000000000000103";
    return BottleItemModel(BottleItemConfigReference(SerializableGuid(id)), hidden);
}

// Fills up with default-made units until there are four, so a bottle given green and red gets two
// more. A longer list is left as it is.
std::shared_ptr<BottleModel> Bottle(std::vector<BottleItemModel> units) {
    while (units.size() < 4) units.emplace_back();
    return std::make_shared<BottleModel>(std::move(units));
}

// One row of the bottles, made one after another in order; a completed one plays its completion.
engine::Task<void> BuildRow(IPrefabFactoryService& factory, std::vector<std::shared_ptr<BottleModel>> bottles) {
    const int count = static_cast<int>(bottles.size());
    // Named, not temporaries: the compiler mishandles temporaries inside a co_await expression.
    const Prefab<LiquidSortPlatformWidget> rowTemplate{T::Platform};
    const Prefab<LiquidSortBottleWidget> bottleTemplate{T::Bottle};
    engine::Task<LiquidSortPlatformWidget*> made =
        LiquidSortPlatformWidget::InstantiateSetupAsync(rowTemplate, factory, {0, -1, 0}, nullptr, count, Spacing, BottleWidth);
    // Held as a reference that can be tested, because the row may be destroyed while a bottle is
    // being made. If no row came back, the loop doesn't run at all.
    engine::Ref<LiquidSortPlatformWidget> row(co_await made);
    for (int i = 0; i < count && row; ++i) {
        // The reference stays good across the waits, as `bottles` was taken by value and lives in
        // the coroutine's own frame.
        const std::shared_ptr<BottleModel>& model = bottles[static_cast<size_t>(i)];
        engine::Task<LiquidSortBottleWidget*> next =
            LiquidSortBottleWidget::InstantiateSetupAsync(bottleTemplate, factory, row->GetPositionForItem(i), &row->GetGameObject(), i, model);
        LiquidSortBottleWidget* bottle = co_await next;
        // Both are checked after the wait and before use; if either is missing, the remaining
        // bottles are not made.
        if (!bottle || !row) co_return;
        row->AddBottleToPlatform(*bottle);
        // Not awaited, so the completion plays while the row goes on being built.
        if (model->IsCompleted) bottle->AnimateCompleted().Forget();
    }
}

}  // namespace

void BottlesDemo::Tick() {
    if (_opened) return;
    auto* screens = ServiceLocator::Global().TryGet<IUiManagerService>();
    // The window may be reported open while there is no top window yet; the lines below
    // dereference it, so the attempt is put off to a later frame.
    if (!screens || !screens->IsWindowOpen(ScreenIds::MainMenu) || !screens->TopWindow()) return;
    // Set before building, so there is one attempt only: if Open finds no factory, it isn't
    // repeated.
    _opened = true;
    // The menu's canvas would cover the world.
    engine::GameObject& menu = screens->TopWindow()->GetGameObject();
    menu.SetActive(false);
    Open(menu.GetScene());
}

void BottlesDemo::Open(engine::Scene& scene) {
    auto* factory = ServiceLocator::Global().TryGet<IPrefabFactoryService>();
    if (!factory) return;
    engine::Engine& engine = scene.GetEngine();

    engine::GameObject* cameraObject = scene.CreateObject("BottlesDemoCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The new camera takes over the main camera's screen size, if there is one, so that both work
    // with the same pixels.
    if (engine::Camera* main = engine::Camera::Main(engine)) camera->SetScreenSize(main->ScreenSize());
    camera->SetDepth(OverTheGame);
    // The height of 0.8 is repeated for the backdrop and the stars below, which keeps them centred
    // in this view; change all three together.
    cameraObject->GetTransform().SetPosition({0, 0.8f, -10});

    const int count = 4;
    // Four bottles and the three gaps between them: 4 * 2.5 + 3 * 0.7 = 12.1. The count must match
    // the list of bottles below, as BuildRow takes its own from that list.
    const float rowWidth = count * BottleWidth + (count - 1) * Spacing;
    factory
        ->InstantiateSetupAsync<LiquidSortCameraGameWidget>(Prefab<LiquidSortCameraGameWidget>{T::Camera}, {}, nullptr,
                                                            [camera, rowWidth](LiquidSortCameraGameWidget& widget) {
                                                                widget.fallbackCamera = camera;
                                                                // One unit of margin over the row, so 13.1 here.
                                                                widget.Setup(rowWidth + 1);
                                                            })
        .Forget();
    // Copied to a local so that the lambda doesn't hold `this`, which might be gone by the time
    // the backdrop is set up.
    const LevelDifficulty difficulty = _difficulty;
    factory
        ->InstantiateSetupAsync<LiquidSortGameBackgroundWidget>(Prefab<LiquidSortGameBackgroundWidget>{T::Background}, {0, 0.8f, 5},
                                                                nullptr,
                                                                [camera, difficulty](LiquidSortGameBackgroundWidget& backdrop) {
                                                                    backdrop._camera = camera;
                                                                    backdrop.Setup(difficulty);
                                                                })
        .Forget();
    factory
        ->InstantiateSetupAsync<LiquidSortStarsWidget>(Prefab<LiquidSortStarsWidget>{T::Stars}, {0, 0.8f, 4}, nullptr,
                                                       [](LiquidSortStarsWidget& stars) { stars.Setup(9, 5.5f); })
        .Forget();

    std::vector<std::shared_ptr<BottleModel>> bottles{
        Bottle({Unit('r'), Unit('b'), Unit('y')}),
        Bottle({Unit('g'), Unit('r')}),
        Bottle({Unit('b', true), Unit('y', true), Unit('g')}),
        Bottle({Unit('y'), Unit('y'), Unit('y'), Unit('y')}),
    };
    // The cover and the two flags are set before BuildRow, which hands the models to their widgets
    // and reads IsCompleted to decide on the completion animation.
    bottles[0]->CoverModel = BottleCoverModel(Unit('g').Config);
    bottles[1]->IsFrozen = true;
    bottles[3]->IsCompleted = true;

    BuildRow(*factory, std::move(bottles)).Forget();
}

}  // namespace parlor::app
