#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Math.h"

namespace parlor::capturecat {

// Makes one from its template through the object-template factory, then sets it up.
class CtcCatBoxWidgetExtensions {
public:
    static engine::Task<CtcCatBoxWidget*> InstantiateSetupAsync(Prefab<CtcCatBoxWidget> widgetPrefab, IPrefabFactoryService& prefabFactory, engine::Vector3 globalPosition,
                                                      engine::GameObject* parent, std::shared_ptr<CtcCatBoxModel> model, std::int32_t levelHeight) {
        return prefabFactory.InstantiateSetupAsync<CtcCatBoxWidget>(std::move(widgetPrefab), globalPosition, parent,
                                                         [model = std::move(model), levelHeight](CtcCatBoxWidget& widget) mutable { widget.Setup(model, levelHeight); });
    }
};

}  // namespace parlor::capturecat
