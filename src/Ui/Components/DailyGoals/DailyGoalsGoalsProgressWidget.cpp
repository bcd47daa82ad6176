/*
 * Fills a row with one entry per advanced goal, fades the row in, then runs the progress bars in
 * turn and starts the reward sequence for a goal that reports completion. Setup only stores the
 * goals; nothing appears until SpawnGoals runs. The work is done in static coroutines that hold a
 * Ref to the widget and fetch the pointer again after a wait, since the widget can be destroyed
 * meanwhile. They share _entries, where a goal's index in the list is also its slot.
 */
#include "Ui/Components/DailyGoals/DailyGoalsGoalsProgressWidget.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Modules/DailyGoalsEvent/DGEBucketType.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/DailyGoals/DailyGoalsEntryWidget.h"
#include "Ui/Components/DailyGoals/DailyGoalsEntryWidgetExtensions.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Utilities/UiTweens.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace parlor {

void DailyGoalsGoalsProgressWidget::Setup(std::vector<std::pair<DGEActiveGoalData, std::int32_t>> goalDict) {
    SetParams(std::make_shared<Param>(Param{std::move(goalDict)}));
}

void DailyGoalsGoalsProgressWidget::Init(ContextBase& context) {
    _assetReferenceService = &context.GetService<AssetReferenceService>();
    _prefabFactoryService = &context.GetService<IPrefabFactoryService>();
    // May be null; SpawnEntry then uses the ordinary entry prefab for every goal.
    _dgeDataProvider = context.TryGetService<DGEDataProvider>();
}

engine::Task<void> DailyGoalsGoalsProgressWidget::SpawnGoals(std::optional<ResourceCollection> deltaResources) {
    // The coroutine gets a Ref and its own copy of the resources, so its frame depends on neither
    // `this` nor the caller's arguments.
    return SpawnGoalsAsync(engine::Ref<DailyGoalsGoalsProgressWidget>(this), std::move(deltaResources));
}

engine::Task<void> DailyGoalsGoalsProgressWidget::SpawnGoalsAsync(engine::Ref<DailyGoalsGoalsProgressWidget> self,
                                                                  std::optional<ResourceCollection> deltaResources) {
    DailyGoalsGoalsProgressWidget* widget = self.Get();
    if (!widget) co_return;
    if (engine::CanvasGroup* group = widget->_views.CanvasGroup.Get()) group->SetAlpha(0);
    // Holding the shared pointer keeps this goal list alive across the awaits, even if Setup
    // installs another one.
    const std::shared_ptr<Param> params = widget->Params();
    widget->_entries.clear();
    if (params) {
        // Slots exist before any entry is spawned, so each SpawnEntry writes to its own index; a
        // goal that fails leaves a null slot.
        widget->_entries.resize(params->GoalDict.size());
        std::vector<engine::Task<void>> spawning;
        for (std::size_t k = 0; k < params->GoalDict.size(); ++k)
            spawning.push_back(SpawnEntry(self, params->GoalDict[k].first, params->GoalDict[k].second, k));
        // All tasks are created before the first is awaited, and the row stays at alpha 0 until
        // the last has ended.
        for (engine::Task<void>& entry : spawning) co_await entry;
    }

    widget = self.Get();
    if (!widget) co_return;
    // The loads finish in any order; the row keeps the dictionary's.
    for (std::size_t k = 0; k < widget->_entries.size(); ++k)
        if (DailyGoalsEntryWidget* entry = widget->_entries[k].Get()) entry->GetGameObject().SetSiblingIndex(static_cast<int>(k));
    if (engine::CanvasGroup* group = widget->_views.CanvasGroup.Get()) {
        engine::Tween fade = UiTweens::Fade(*group, 1, FadeSeconds);
        co_await fade.AwaitCompletion();
    }

    // One bar after the other; an entry destroyed meanwhile ends its tween and the next goes on.
    for (std::size_t k = 0;; ++k) {
        widget = self.Get();
        if (!widget || k >= widget->_entries.size()) co_return;
        DailyGoalsEntryWidget* entry = widget->_entries[k].Get();
        // With three goals whose second entry failed, the bars of slots 0 and 2 still run.
        if (!entry) continue;
        // The callback can fire long after this point, so it captures the Ref and a copy of the
        // resources, and does nothing once the widget is gone.
        engine::Sequence progress = entry->AnimateProgress([self, deltaResources](DailyGoalsEntryWidget& done) {
            if (DailyGoalsGoalsProgressWidget* owner = self.Get()) owner->SpawnRewards(done, deltaResources);
        });
        co_await progress.AwaitCompletion();
    }
}

engine::Task<void> DailyGoalsGoalsProgressWidget::SpawnEntry(engine::Ref<DailyGoalsGoalsProgressWidget> self, DGEActiveGoalData goal,
                                                             std::int32_t addedProgress, std::size_t index) {
    DailyGoalsGoalsProgressWidget* widget = self.Get();
    if (!widget || !widget->_views.Anchor) co_return;
    bool isUnique = false;
    if (widget->_dgeDataProvider) {
        try {
            // If the lookup throws a logic_error, isUnique stays false and the goal still gets an
            // ordinary entry.
            isUnique = widget->_dgeDataProvider->GetGoalConfig(goal).BucketType == DGEBucketType::Unique;
        } catch (const std::logic_error&) {
        }
    }
    // Copied out of the views, as the widget may not outlive the load below.
    const VTPrefabReference<DailyGoalsEntryWidget> reference =
        isUnique ? widget->_views.UniqueGoalEntryPrefab : widget->_views.EntryPrefab;
    engine::Task<std::optional<Prefab<DailyGoalsEntryWidget>>> loading = widget->_assetReferenceService->LoadPrefabReferenceAsync(reference);
    std::optional<Prefab<DailyGoalsEntryWidget>> prefab = co_await loading;
    widget = self.Get();
    engine::GameObject* anchor = widget ? widget->_views.Anchor.Get() : nullptr;
    if (!prefab || !anchor) co_return;
    DailyGoalsEntryWidget* entry = nullptr;
    try {
        // A named task: the set-up's temporaries must not live inside the co_await.
        engine::Task<DailyGoalsEntryWidget*> making = DailyGoalsEntryWidgetExtensions::InstantiateSetupAsync(
            *prefab, *widget->_prefabFactoryService, anchor->GetTransform().Position(), anchor, goal, addedProgress, false, true);
        entry = co_await making;
    } catch (const std::exception& error) {
        // Logged and dropped here, so one broken entry doesn't stop the rest of the row.
        engine::Console::LogError(std::string("[DailyGoalsGoalsProgressWidget] A goal entry failed: ") + error.what());
        co_return;
    }
    widget = self.Get();
    if (!widget || !entry) co_return;
    entry->GetGameObject().SetSiblingIndex(static_cast<int>(index));
    // The bound is checked again because another SpawnGoals call can have cleared or resized the
    // list during the awaits.
    if (index < widget->_entries.size()) widget->_entries[index] = entry;
}

void DailyGoalsGoalsProgressWidget::SpawnRewards(DailyGoalsEntryWidget& entry, const std::optional<ResourceCollection>& deltaResources) {
    RewardSequenceWidget* rewards = _views.RewardSequence.Get();
    const DGEGoalConfig* config = entry.Config();
    if (!rewards || !config) return;
    // The template leaves this object inactive, so it is switched on before it is set up and
    // played.
    rewards->GetGameObject().SetActive(true);
    ResourceCollection all(config->Reward);
    if (deltaResources) all = all + *deltaResources;
    rewards->Setup(all);
    rewards->SetCoinParticleSpawnPosition(entry.GetTransform().Position());
    // Not awaited: the reward flight runs on its own and the next bar needn't wait for it.
    rewards->PlaySequence().Forget();
}

}  // namespace parlor
