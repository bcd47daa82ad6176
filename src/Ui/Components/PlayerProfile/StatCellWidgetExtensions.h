/*
 * Spawns a stat cell through the prefab factory, with a callback that passes the caller's
 * arguments to the cell's Setup.
 */
#pragma once

#include <string>
#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/PlayerProfile/StatCellWidget.h"

namespace parlor {

class StatCellWidgetExtensions {
public:
    template <class... Args>
    static engine::Task<StatCellWidget*> InstantiateSetupAsync(Prefab<StatCellWidget> widgetPrefab, IPrefabFactoryService& prefabFactory,
                                                        engine::Vector3 globalPosition, engine::GameObject* parent, Args... args) {
        // The lambda owns the arguments, so nothing dangles if it runs after this function
        // returns. It moves them on into Setup, so it is good for one run.
        return prefabFactory.InstantiateSetupAsync<StatCellWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [... args = std::move(args)](StatCellWidget& widget) mutable { widget.Setup(std::move(args)...); });
    }
};

}  // namespace parlor
