#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Math.h"

namespace parlor::capturecat {

// Makes one from its template through the object-template factory, then sets it up.
class CtcCatWidgetExtensions {
public:
    static engine::Task<CtcCatWidget*> InstantiateSetupAsync(Prefab<CtcCatWidget> widgetPrefab, IPrefabFactoryService& prefabFactory, engine::Vector3 globalPosition,
                                                      engine::GameObject* parent, std::shared_ptr<CtcCatModel> model, bool startIdleAnimation, std::int32_t levelHeight) {
        return prefabFactory.InstantiateSetupAsync<CtcCatWidget>(std::move(widgetPrefab), globalPosition, parent,
                                                         [model = std::move(model), startIdleAnimation, levelHeight](CtcCatWidget& widget) mutable { widget.Setup(model, startIdleAnimation, levelHeight); });
    }
};

}  // namespace parlor::capturecat
