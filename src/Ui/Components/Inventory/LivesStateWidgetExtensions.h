#pragma once

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Inventory/LivesStateWidget.h"

namespace parlor {

class LivesStateWidgetExtensions {
public:
    static engine::Task<LivesStateWidget*> InstantiateSetupAsync(Prefab<LivesStateWidget> widgetPrefab,
                                                                  IPrefabFactoryService& prefabFactory,
                                                                  engine::Vector3 globalPosition, engine::GameObject* parent) {
        return prefabFactory.InstantiateSetupAsync<LivesStateWidget>(std::move(widgetPrefab), globalPosition, parent,
                                                                     [](LivesStateWidget& widget) { widget.Setup(); });
    }
};

}  // namespace parlor
