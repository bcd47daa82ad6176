#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Modules/DailyGoalsEvent/DGEActiveGoalData.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Vantor/VTPrefabReference.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace parlor {

class AssetReferenceService;
class DailyGoalsEntryWidget;
class DGEDataProvider;
class IPrefabFactoryService;
class RewardSequenceWidget;

struct DailyGoalsGoalsProgressWidgetParam {
    // Each goal a won level advanced with the progress it added, in display order.
    std::vector<std::pair<DGEActiveGoalData, std::int32_t>> GoalDict;
};

// The goals a won level advanced: their entries fade in, the bars fill one after another, and
// each goal the level completed flies in its reward with the level's own.
class DailyGoalsGoalsProgressWidget : public VTWidget<DailyGoalsGoalsProgressWidgetParam> {
public:
    using Param = DailyGoalsGoalsProgressWidgetParam;
    static constexpr float FadeSeconds = 0.3f;

    struct Views {
        engine::Ref<engine::CanvasGroup> CanvasGroup;
        VTPrefabReference<DailyGoalsEntryWidget> EntryPrefab;
        VTPrefabReference<DailyGoalsEntryWidget> UniqueGoalEntryPrefab;
        engine::Ref<engine::GameObject> Anchor;
        engine::Ref<RewardSequenceWidget> RewardSequence;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    void Setup(std::vector<std::pair<DGEActiveGoalData, std::int32_t>> goalDict);
    // Awaited once, with the won level's rewards.
    engine::Task<void> SpawnGoals(std::optional<ResourceCollection> deltaResources = std::nullopt);
    // The entries made, in the dictionary's order.
    const std::vector<engine::Ref<DailyGoalsEntryWidget>>& Entries() const { return _entries; }

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    static engine::Task<void> SpawnGoalsAsync(engine::Ref<DailyGoalsGoalsProgressWidget> self,
                                              std::optional<ResourceCollection> deltaResources);
    static engine::Task<void> SpawnEntry(engine::Ref<DailyGoalsGoalsProgressWidget> self, DGEActiveGoalData goal,
                                         std::int32_t addedProgress, std::size_t index);
    void SpawnRewards(DailyGoalsEntryWidget& entry, const std::optional<ResourceCollection>& deltaResources);

    Views _views;
    AssetReferenceService* _assetReferenceService = nullptr;
    IPrefabFactoryService* _prefabFactoryService = nullptr;
    DGEDataProvider* _dgeDataProvider = nullptr;
    std::vector<engine::Ref<DailyGoalsEntryWidget>> _entries;
};

}  // namespace parlor
