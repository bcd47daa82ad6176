#pragma once

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Inventory/ResourceCollectionWidget.h"

namespace parlor {

class ResourceCollectionWidgetExtensions {
public:
    static engine::Task<ResourceCollectionWidget*> InstantiateSetupAsync(Prefab<ResourceCollectionWidget> widgetPrefab,
                                                                          IPrefabFactoryService& prefabFactory,
                                                                          engine::Vector3 globalPosition,
                                                                          engine::GameObject* parent, ResourceCollection resources) {
        return prefabFactory.InstantiateSetupAsync<ResourceCollectionWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [resources = std::move(resources)](ResourceCollectionWidget& widget) { widget.Setup(resources); });
    }
};

}  // namespace parlor
