/*
 * Passes a template, a position and a parent to the factory, with a callback that gives the
 * remaining arguments to the widget's Setup.
 */
#pragma once

#include <utility>

#include "Game/Minigames/TripleMatch/Views/TRMTrayPlatformWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Math.h"

namespace parlor::triplematch {

// Makes one from its template through the object-template factory, then sets it up.
class TRMTrayPlatformWidgetExtensions {
public:
    template <class... Args>
    static engine::Task<TRMTrayPlatformWidget*> InstantiateSetupAsync(Prefab<TRMTrayPlatformWidget> widgetPrefab, IPrefabFactoryService& prefabFactory,
                                                   engine::Vector3 globalPosition, engine::GameObject* parent, Args... args) {
        // The arguments are moved into the callback, so it does not depend on this function's
        // parameters if it runs later. It is mutable because it moves them on into Setup, which
        // makes it fit for one run.
        return prefabFactory.InstantiateSetupAsync<TRMTrayPlatformWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [... args = std::move(args)](TRMTrayPlatformWidget& widget) mutable { widget.Setup(std::move(args)...); });
    }
};

}  // namespace parlor::triplematch
