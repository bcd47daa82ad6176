#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Math.h"

namespace parlor::capturecat {

// Makes one from its template through the object-template factory, then sets it up.
class CtcCombinedChainWidgetExtensions {
public:
    static engine::Task<CtcCombinedChainWidget*> InstantiateSetupAsync(Prefab<CtcCombinedChainWidget> widgetPrefab, IPrefabFactoryService& prefabFactory, engine::Vector3 globalPosition,
                                                      engine::GameObject* parent) {
        return prefabFactory.InstantiateSetupAsync<CtcCombinedChainWidget>(std::move(widgetPrefab), globalPosition, parent,
                                                         [](CtcCombinedChainWidget& widget) mutable { widget.Setup(); });
    }
};

}  // namespace parlor::capturecat
