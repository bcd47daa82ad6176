/*
 * Creates the play-on popup's content widget from its prefab.
 */
#pragma once

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/PlayOnPopUpContentWidget.h"

namespace parlor {

class PlayOnPopUpContentWidgetExtensions {
public:
    // Takes no content parameters, because the widget carries none of its own.
    static engine::Task<PlayOnPopUpContentWidget*> InstantiateSetupAsync(Prefab<PlayOnPopUpContentWidget> prefab,
                                                                          IPrefabFactoryService& prefabFactory,
                                                                          engine::Vector3 globalPosition, engine::GameObject* parent) {
        // Setup is still called, so that the widget receives a non-null parameter object like
        // other widgets do.
        return prefabFactory.InstantiateSetupAsync<PlayOnPopUpContentWidget>(std::move(prefab), globalPosition, parent,
                                                                            [](PlayOnPopUpContentWidget& widget) { widget.Setup(); });
    }
};

}  // namespace parlor
