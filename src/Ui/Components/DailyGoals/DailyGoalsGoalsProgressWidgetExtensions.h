/*
 * Creates the row of advanced goals through the prefab factory and stores its goal list in the
 * set-up callback; the caller still has to run SpawnGoals on the result.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/DailyGoals/DailyGoalsGoalsProgressWidget.h"

namespace parlor {

class DailyGoalsGoalsProgressWidgetExtensions {
public:
    static engine::Task<DailyGoalsGoalsProgressWidget*> InstantiateSetupAsync(
        Prefab<DailyGoalsGoalsProgressWidget> widgetPrefab, IPrefabFactoryService& prefabFactory, engine::Vector3 globalPosition,
        engine::GameObject* parent, std::vector<std::pair<DGEActiveGoalData, std::int32_t>> goalDict) {
        // The list moves into the closure, whose captures are const, so Setup receives a copy.
        return prefabFactory.InstantiateSetupAsync<DailyGoalsGoalsProgressWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [goalDict = std::move(goalDict)](DailyGoalsGoalsProgressWidget& widget) { widget.Setup(goalDict); });
    }
};

}  // namespace parlor
