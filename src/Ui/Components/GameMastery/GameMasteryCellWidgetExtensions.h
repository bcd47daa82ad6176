/*
 * Creates a mastery cell through the prefab factory and hands the factory a callback that calls
 * the cell's Setup with the given arguments.
 */
#pragma once

#include <string>
#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/GameMastery/GameMasteryCellWidget.h"

namespace parlor {

class GameMasteryCellWidgetExtensions {
public:
    // Arguments are taken by value and moved into the callback, so it owns them after the caller
    // returns. It moves them out again when called, so it is good for one call.
    template <class... Args>
    static engine::Task<GameMasteryCellWidget*> InstantiateSetupAsync(Prefab<GameMasteryCellWidget> widgetPrefab, IPrefabFactoryService& prefabFactory,
                                                        engine::Vector3 globalPosition, engine::GameObject* parent, Args... args) {
        return prefabFactory.InstantiateSetupAsync<GameMasteryCellWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [... args = std::move(args)](GameMasteryCellWidget& widget) mutable { widget.Setup(std::move(args)...); });
    }
};

}  // namespace parlor
