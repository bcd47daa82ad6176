/*
 * Has the prefab factory build a resource cell and gives it a callback that hands the new cell its
 * data.
 */
#pragma once

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"

namespace parlor {

class ResourceDataWidgetExtensions {
public:
    static engine::Task<ResourceDataWidget*> InstantiateSetupAsync(Prefab<ResourceDataWidget> widgetPrefab,
                                                                    IPrefabFactoryService& prefabFactory,
                                                                    engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                    ResourceData resourceData) {
        // The callback owns the moved-in data, so the data stays valid however long the factory
        // takes to call it.
        return prefabFactory.InstantiateSetupAsync<ResourceDataWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [resourceData = std::move(resourceData)](ResourceDataWidget& widget) { widget.Setup(resourceData); });
    }
};

}  // namespace parlor
