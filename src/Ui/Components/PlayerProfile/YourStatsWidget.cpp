/*
 * Reads three progress counters and spawns one stat cell for each under the container. Prepare
 * hands the work to the SpawnCells coroutine as a prepare task. The coroutine can be suspended
 * while a cell is being made, so it reaches the widget through a Ref and looks it up again after
 * each wait.
 */
#include "Ui/Components/PlayerProfile/YourStatsWidget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Ui/Components/PlayerProfile/StatCellWidgetExtensions.h"
#include "engine/core/GameObject.h"

namespace parlor {

void YourStatsWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void YourStatsWidget::Init(ContextBase& context) {
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _prefabFactoryService = &context.GetService<IPrefabFactoryService>();
}

engine::Task<void> YourStatsWidget::Prepare() {
    // The coroutine gets a Ref instead of this, so it can tell when the widget is gone.
    AddPrepareTask(SpawnCells(engine::Ref<YourStatsWidget>(this)));
    return VTWidget::Prepare();
}

engine::Task<void> YourStatsWidget::SpawnCells(engine::Ref<YourStatsWidget> self) {
    YourStatsWidget* widget = self.Get();
    if (!widget || !widget->_levelProgressionDataProvider) co_return;
    struct Stat {
        std::string icon;
        const char* label;
        std::int32_t value;
    };
    const LevelProgressionDataProvider& progression = *widget->_levelProgressionDataProvider;
    // All three values are read before the first wait, so a counter that changes while cells are
    // being made does not alter the later ones. The icon names are copied, so the list does not
    // depend on the widget.
    const std::vector<Stat> stats = {
        {widget->_views.FirstTryWinsIcon, FirstTryWinsLabel, progression.FirstTryWins()},
        {widget->_views.GamesUnlockedIcon, GamesUnlockedLabel, progression.GetUnlockedMinigameCount()},
        {widget->_views.LevelsCompleteIcon, LevelsCompleteLabel, progression.LevelsCompleteCount()},
    };
    for (const Stat& stat : stats) {
        // Each cell is made after the one before, so they stand in this order.
        co_await StatCellWidgetExtensions::InstantiateSetupAsync(widget->_views.StatCellPrefab, *widget->_prefabFactoryService,
                                                                 engine::Vector3{}, widget->_views.Container.Get(), stat.icon,
                                                                 std::string(stat.label), std::to_string(stat.value));
        // The widget may have been destroyed during the wait. The next pass reads the prefab, the
        // factory and the container through this pointer, so spawning stops here if it is null.
        if (!(widget = self.Get())) co_return;
    }
}

}  // namespace parlor
