#pragma once

#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Math.h"

namespace parlor {

// The companion of a widget with a Setup(...): makes the widget from its template through the
// object-template factory, which runs Setup with the given arguments before the widget shows.
template <class TWidget>
class VTWidgetExtensions {
public:
    template <class... Args>
    static engine::Task<TWidget*> InstantiateSetupAsync(Prefab<TWidget> widgetPrefab, IPrefabFactoryService& prefabFactory,
                                                        engine::Vector3 globalPosition, engine::GameObject* parent, Args... args) {
        return prefabFactory.InstantiateSetupAsync<TWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [... args = std::move(args)](TWidget& widget) mutable { widget.Setup(std::move(args)...); });
    }
};

}  // namespace parlor
