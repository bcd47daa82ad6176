/*
 * Creates a logo celebration through the prefab factory, passing Setup as the step to run on the
 * new widget.
 */
#pragma once

#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Screens/LevelWin/LogoCelebrationWidget.h"

namespace parlor {

class LogoCelebrationWidgetExtensions {
public:
    // Returns the factory's task without awaiting it, so the caller must await it for the widget
    // and keep the factory alive until then.
    static engine::Task<LogoCelebrationWidget*> InstantiateSetupAsync(Prefab<LogoCelebrationWidget> widgetPrefab,
                                                                      IPrefabFactoryService& prefabFactory, engine::Vector3 globalPosition,
                                                                      engine::GameObject* parent) {
        return prefabFactory.InstantiateSetupAsync<LogoCelebrationWidget>(std::move(widgetPrefab), globalPosition, parent,
                                                                          [](LogoCelebrationWidget& widget) { widget.Setup(); });
    }
};

}  // namespace parlor
