/*
 * Creates a floating-text widget through the prefab factory and gives it its text with a callback
 * that runs Setup.
 */
#pragma once

#include <string>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/BlimpTextInstance.h"

namespace parlor {

class BlimpTextInstanceExtensions {
public:
    static engine::Task<BlimpTextInstance*> InstantiateSetupAsync(Prefab<BlimpTextInstance> widgetPrefab1,
                                                                   IPrefabFactoryService& prefabFactory,
                                                                   engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                   std::string text) {
        // The callback owns the string, so it lasts while the task is pending. Setup gets a copy,
        // since the lambda is not mutable.
        return prefabFactory.InstantiateSetupAsync<BlimpTextInstance>(
            std::move(widgetPrefab1), globalPosition, parent, [text = std::move(text)](BlimpTextInstance& widget) { widget.Setup(text); });
    }
};

}  // namespace parlor
