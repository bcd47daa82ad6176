/*
 * Creates the sorting widget through the prefab factory and has Setup run on the instance, so
 * callers need not call it themselves.
 */
#pragma once

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/RelativeOverrideSortingOrder.h"

namespace parlor {

class RelativeOverrideSortingOrderExtensions {
public:
    static engine::Task<RelativeOverrideSortingOrder*> InstantiateSetupAsync(Prefab<RelativeOverrideSortingOrder> widgetPrefab,
                                                                            IPrefabFactoryService& prefabFactory,
                                                                            engine::Vector3 globalPosition,
                                                                            engine::GameObject* parent) {
        // The callback captures nothing, so it stays valid after this function has returned the
        // factory's task.
        return prefabFactory.InstantiateSetupAsync<RelativeOverrideSortingOrder>(
            std::move(widgetPrefab), globalPosition, parent, [](RelativeOverrideSortingOrder& widget) { widget.Setup(); });
    }
};

}  // namespace parlor
