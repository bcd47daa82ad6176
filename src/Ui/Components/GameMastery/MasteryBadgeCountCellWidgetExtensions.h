/*
 * Creates a badge count cell through the prefab factory, and its callback forwards the given
 * arguments to the cell's Setup.
 */
#pragma once

#include <string>
#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/GameMastery/MasteryBadgeCountCellWidget.h"

namespace parlor {

class MasteryBadgeCountCellWidgetExtensions {
public:
    // The argument types are deduced and must fit Setup's parameters in order, or the callback
    // does not compile. They are stored by value because the factory's task may finish after the
    // caller's locals are gone.
    template <class... Args>
    static engine::Task<MasteryBadgeCountCellWidget*> InstantiateSetupAsync(Prefab<MasteryBadgeCountCellWidget> widgetPrefab, IPrefabFactoryService& prefabFactory,
                                                        engine::Vector3 globalPosition, engine::GameObject* parent, Args... args) {
        return prefabFactory.InstantiateSetupAsync<MasteryBadgeCountCellWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [... args = std::move(args)](MasteryBadgeCountCellWidget& widget) mutable { widget.Setup(std::move(args)...); });
    }
};

}  // namespace parlor
