/*
 * Builds one demo page in two halves: the star gallery on the left, and on the right the running
 * daily goals, first as list entries and then as one more step would leave them. Open takes its
 * services from the global locator and builds nothing without the prefab factory. The gallery's
 * climb and the goals' spawning are started and left to run, so Open does not wait for them.
 */
#include "GoalsGalleryDemo.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "DemoPlacement.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/DailyGoals/DailyGoalsEntryWidget.h"
#include "Ui/Components/DailyGoals/DailyGoalsGoalsProgressWidget.h"
#include "Ui/Components/DailyGoals/DailyGoalsWidgetTemplates.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Ui/Components/StarGallery/StarGalleryContentTemplates.h"
#include "Ui/Components/StarGallery/StarGalleryContentWidget.h"
#include "Ui/Components/StarGallery/StarGalleryContentWidgetExtensions.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace parlor::app {

namespace {

constexpr float GalleryScale = 0.55f;
constexpr std::int32_t ClimbStars = 3;
constexpr float ClimbSeconds = 1.5f;

// Takes plain references and suspends while the gallery is made, so the factory and the parent box
// must outlive that wait.
engine::Task<void> ClimbAsync(IPrefabFactoryService& factory, engine::GameObject& parent) {
    engine::Task<StarGalleryContentWidget*> making = StarGalleryContentWidgetExtensions::InstantiateSetupAsync(
        Prefab<StarGalleryContentWidget>{StarGalleryContentTemplates::Content}, factory, parent.GetTransform().Position(), &parent);
    StarGalleryContentWidget* gallery = co_await making;
    if (!gallery) co_return;
    // The last stars held back, then climbing in as after a win.
    gallery->ClaimStars(ClimbStars);
    // The amount matches the one claimed above, so what was held back is what climbs in. The task
    // is let go, and the coroutine ends while the climb still runs.
    gallery->ApplyProgress(ResourceData(ResourceConfigConstants::Stars, ClimbStars), ClimbSeconds).Forget();
}

}  // namespace

void GoalsGalleryDemo::Open(engine::Scene& scene, int sortingOrder) {
    ServiceLocator& services = ServiceLocator::Global();
    auto* factory = services.TryGet<IPrefabFactoryService>();
    if (!factory) return;
    engine::GameObject* canvas = DemoPage(scene, "GoalsGalleryDemo", sortingOrder);
    Label(canvas, "Title", "Star gallery and daily goals", 44, {40, 890}, {700, 70}, false)->SetColor({0.25f, 0.2f, 0.35f, 1});
    // The button's handler looks the page up through this reference, so a tap after the page has
    // gone does nothing. Destroying the canvas takes all of its children with it.
    engine::Ref<engine::GameObject> page(canvas);
    PopUpLayout::Button(*canvas, "Back", BackButtonId, "Back", {-430, 890}, PopUpLayout::Decline, {180, 90})->Subscribe([page] {
        if (engine::GameObject* shown = page.Get()) shown->GetEngine().Destroy(shown);
    });

    // The track over the save's stars, the last three climbing in.
    engine::GameObject* galleryBox = Box(canvas, "Gallery", {-255, -60}, {StarGalleryContentTemplates::Width, StarGalleryContentTemplates::Height});
    // The box keeps the track's full layout size and is shrunk by scale, so the content needs no
    // layout of its own for this page. The caption hangs on the canvas and stays at full size.
    galleryBox->GetTransform().SetLocalScale({GalleryScale, GalleryScale, 1});
    ClimbAsync(*factory, *galleryBox).Forget();
    Caption(*canvas, "star gallery, climbing by 3", {-255, -520});

    // The running goals as the daily-goals tab lists them, and as a won level advances them.
    auto* goals = services.TryGet<DGEDataProvider>();
    // A missing provider and an empty list end up the same: a caption in place of the goals, and
    // no progress box.
    const std::vector<DGEActiveGoalData> served = goals ? goals->GetSortedGoals() : std::vector<DGEActiveGoalData>{};
    if (served.empty()) {
        Caption(*canvas, "no daily goals running", {290, 300});
        return;
    }
    // Each entry sits 220 below the last. Three goals stand at 620, 400 and 180, which leaves y at
    // -40 and puts the caption at 50, 130 below the last entry's centre.
    float y = 620;
    for (const DGEActiveGoalData& goal : served) {
        Place<DailyGoalsEntryWidget>(*factory, *canvas, DailyGoalsWidgetTemplates::Entry, {290, y},
                                     [goal](DailyGoalsEntryWidget& entry) { entry.Setup(goal, 0, false, false); });
        y -= 220;
    }
    Caption(*canvas, "daily goals", {290, y + 90});
    std::vector<std::pair<DGEActiveGoalData, std::int32_t>> advanced;
    // Iterates over copies, so raising the progress leaves the served goals as they were. Complete
    // goals are left out; one at 2 goes in as 3, paired with the step of 1 that took it there.
    for (DGEActiveGoalData goal : served) {
        if (goal.IsComplete()) continue;
        ++goal.Progress;
        advanced.emplace_back(goal, 1);
    }
    // At half scale the 960 x 240 box covers 480 x 120 units, from x 50 to 530, which keeps it
    // inside the right half of the canvas.
    engine::GameObject* progressBox = Box(canvas, "GoalsProgress", {290, -640}, {960, 240});
    progressBox->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Place<DailyGoalsGoalsProgressWidget>(*factory, *progressBox, DailyGoalsWidgetTemplates::GoalsProgress, {0, 0},
                                         [advanced](DailyGoalsGoalsProgressWidget& widget) {
                                             widget.Setup(advanced);
                                             // No counters on this page: nothing it shows completes.
                                             if (RewardSequenceWidget* rewards = widget.GetViews().RewardSequence.Get())
                                                 rewards->GetGameObject().SetActive(false);
                                             // Comes last, once Setup has supplied the goals and
                                             // the reward sequence is switched off.
                                             widget.SpawnGoals().Forget();
                                         });
    Caption(*canvas, "advanced by a win", {290, -740});
}

}  // namespace parlor::app
