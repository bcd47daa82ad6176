/*
 * Creates a mastery progress widget through the prefab factory, with a callback that passes the
 * given game and config on to its Setup.
 */
#pragma once

#include <string>
#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/GameMastery/GameMasteryProgressWidget.h"

namespace parlor {

class GameMasteryProgressWidgetExtensions {
public:
    // The callback owns moved copies of the arguments, but a config pointer among them is copied
    // only as a pointer, so the config must outlive the widget's use of it.
    template <class... Args>
    static engine::Task<GameMasteryProgressWidget*> InstantiateSetupAsync(Prefab<GameMasteryProgressWidget> widgetPrefab, IPrefabFactoryService& prefabFactory,
                                                        engine::Vector3 globalPosition, engine::GameObject* parent, Args... args) {
        return prefabFactory.InstantiateSetupAsync<GameMasteryProgressWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [... args = std::move(args)](GameMasteryProgressWidget& widget) mutable { widget.Setup(std::move(args)...); });
    }
};

}  // namespace parlor
