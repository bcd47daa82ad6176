/*
 * Creates a gradients widget through the prefab factory and passes an action that calls Setup with
 * the kind of level, so the caller gets the widget from one awaited task.
 */
#pragma once

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/UiGradientsViewWidget.h"

namespace parlor {

class UiGradientsViewWidgetExtensions {
public:
    static engine::Task<UiGradientsViewWidget*> InstantiateSetupAsync(Prefab<UiGradientsViewWidget> widgetPrefab1,
                                                                       IPrefabFactoryService& prefabFactory,
                                                                       engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                       bool isBundledLevel) {
        // The flag is captured by value, so the action does not depend on this call's parameters
        // still existing.
        return prefabFactory.InstantiateSetupAsync<UiGradientsViewWidget>(
            std::move(widgetPrefab1), globalPosition, parent,
            [isBundledLevel](UiGradientsViewWidget& widget) { widget.Setup(isBundledLevel); });
    }
};

}  // namespace parlor
