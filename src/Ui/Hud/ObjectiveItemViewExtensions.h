/*
 * Creates an ObjectiveItemView through the prefab factory and has it set up by a callback, so
 * callers get one task for both steps.
 */
#pragma once

#include <string>
#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Hud/ObjectiveItemView.h"

namespace parlor {

class ObjectiveItemViewExtensions {
public:
    static engine::Task<ObjectiveItemView*> InstantiateSetupAsync(Prefab<ObjectiveItemView> prefab, IPrefabFactoryService& factory,
                                                                  engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                  const ILevelObjectiveModel* model, std::string sprite,
                                                                  int parentCanvasSortingOrder) {
        // The callback owns its copy of sprite, moved in, so the caller's string may go while the
        // task runs. Only the pointer to model is captured, so the model must stay alive until the
        // callback has run.
        return factory.InstantiateSetupAsync<ObjectiveItemView>(
            std::move(prefab), globalPosition, parent,
            [model, sprite = std::move(sprite), parentCanvasSortingOrder](ObjectiveItemView& view) {
                view.Setup(model, sprite, parentCanvasSortingOrder);
            });
    }
};

}  // namespace parlor
