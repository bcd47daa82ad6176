#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Minigames/CaptureCat/Views/CtcCatFallSfxWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Math.h"

namespace parlor::capturecat {

// Makes one from its template through the object-template factory, then sets it up.
class CtcCatFallSfxWidgetExtensions {
public:
    static engine::Task<CtcCatFallSfxWidget*> InstantiateSetupAsync(Prefab<CtcCatFallSfxWidget> widgetPrefab, IPrefabFactoryService& prefabFactory, engine::Vector3 globalPosition,
                                                      engine::GameObject* parent) {
        return prefabFactory.InstantiateSetupAsync<CtcCatFallSfxWidget>(std::move(widgetPrefab), globalPosition, parent,
                                                         [](CtcCatFallSfxWidget& widget) mutable { widget.Setup(); });
    }
};

}  // namespace parlor::capturecat
