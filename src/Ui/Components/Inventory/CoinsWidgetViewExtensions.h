#pragma once

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"

namespace parlor {

class CoinsWidgetViewExtensions {
public:
    static engine::Task<CoinsWidgetView*> InstantiateSetupAsync(Prefab<CoinsWidgetView> widgetPrefab,
                                                                 IPrefabFactoryService& prefabFactory,
                                                                 engine::Vector3 globalPosition, engine::GameObject* parent) {
        return prefabFactory.InstantiateSetupAsync<CoinsWidgetView>(std::move(widgetPrefab), globalPosition, parent,
                                                                    [](CoinsWidgetView& widget) { widget.Setup(); });
    }
};

}  // namespace parlor
