#pragma once

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Inventory/BoosterUnlockWidget.h"

namespace parlor {

class BoosterUnlockWidgetExtensions {
public:
    static engine::Task<BoosterUnlockWidget*> InstantiateSetupAsync(Prefab<BoosterUnlockWidget> widgetPrefab,
                                                                     IPrefabFactoryService& prefabFactory,
                                                                     engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                     ResourceData booster) {
        return prefabFactory.InstantiateSetupAsync<BoosterUnlockWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [booster = std::move(booster)](BoosterUnlockWidget& widget) { widget.Setup(booster); });
    }
};

}  // namespace parlor
