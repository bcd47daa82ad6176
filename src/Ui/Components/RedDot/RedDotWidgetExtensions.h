/*
 * Spawns a red dot through the prefab factory, with a callback that calls its Setup with the id
 * and the count flag.
 */
#pragma once

#include <string>
#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/RedDot/RedDotWidget.h"

namespace parlor {

class RedDotWidgetExtensions {
public:
    static engine::Task<RedDotWidget*> InstantiateSetupAsync(Prefab<RedDotWidget> widgetPrefab, IPrefabFactoryService& prefabFactory,
                                                             engine::Vector3 globalPosition, engine::GameObject* parent,
                                                             std::string id, bool showCount) {
        // The lambda owns the id, so it may run after this function returns. It passes Setup a
        // copy and keeps its own intact.
        return prefabFactory.InstantiateSetupAsync<RedDotWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [id = std::move(id), showCount](RedDotWidget& widget) { widget.Setup(id, showCount); });
    }
};

}  // namespace parlor
