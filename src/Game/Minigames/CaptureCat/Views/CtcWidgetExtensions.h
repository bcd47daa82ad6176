#pragma once

#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Math.h"

namespace parlor::capturecat {

// The companion of a board widget: makes one from its template through the object-template
// factory, then runs its Setup with the arguments given.
template <class TWidget>
class CtcWidgetExtensions {
public:
    template <class... Args>
    static engine::Task<TWidget*> InstantiateSetupAsync(Prefab<TWidget> widgetPrefab, IPrefabFactoryService& prefabFactory, engine::Vector3 globalPosition,
                                                       engine::GameObject* parent, Args... args) {
        return prefabFactory.InstantiateSetupAsync<TWidget>(std::move(widgetPrefab), globalPosition, parent,
                                                            [... args = std::move(args)](TWidget& widget) mutable { widget.Setup(args...); });
    }
};

}  // namespace parlor::capturecat
