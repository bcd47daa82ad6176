/*
 * Creates a flash widget through the prefab factory and passes it an action that calls the
 * widget's Setup, so a caller awaits one task for the widget pointer.
 */
#pragma once

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/UiFlashViewWidget.h"

namespace parlor {

class UiFlashViewWidgetExtensions {
public:
    static engine::Task<UiFlashViewWidget*> InstantiateSetupAsync(Prefab<UiFlashViewWidget> widgetPrefab1,
                                                                   IPrefabFactoryService& prefabFactory,
                                                                   engine::Vector3 globalPosition, engine::GameObject* parent) {
        return prefabFactory.InstantiateSetupAsync<UiFlashViewWidget>(std::move(widgetPrefab1), globalPosition, parent, SetupAction());
    }

private:
    // One action serves every call.
    static const IPrefabFactoryService::SetupAction<UiFlashViewWidget>& SetupAction() {
        // Built on the first call. The lambda captures nothing, so it carries no data from one
        // call into the next.
        static const IPrefabFactoryService::SetupAction<UiFlashViewWidget> action = [](UiFlashViewWidget& widget) { widget.Setup(); };
        return action;
    }
};

}  // namespace parlor
