/*
 * Creates a gallery widget through the prefab factory and hands it a callback that runs the
 * widget's Setup.
 */
#pragma once

#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/StarGallery/StarGalleryContentWidget.h"

namespace parlor {

class StarGalleryContentWidgetExtensions {
public:
    static engine::Task<StarGalleryContentWidget*> InstantiateSetupAsync(Prefab<StarGalleryContentWidget> widgetPrefab,
                                                                         IPrefabFactoryService& prefabFactory,
                                                                         engine::Vector3 globalPosition, engine::GameObject* parent) {
        // The factory's task is returned as it is, with nothing awaited here. The callback
        // captures nothing, so it stays valid after this call has returned.
        return prefabFactory.InstantiateSetupAsync<StarGalleryContentWidget>(std::move(widgetPrefab), globalPosition, parent,
                                                                             [](StarGalleryContentWidget& widget) { widget.Setup(); });
    }
};

}  // namespace parlor
