/*
 * Instantiates a product card from its prefab through the factory and hands the factory a callback
 * that runs Setup with the product.
 */
#pragma once

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Shop/ShopProductWidget.h"

namespace parlor {

class ShopProductWidgetExtensions {
public:
    static engine::Task<ShopProductWidget*> InstantiateSetupAsync(Prefab<ShopProductWidget> widgetPrefab,
                                                                   IPrefabFactoryService& prefabFactory,
                                                                   engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                   const ShopProductConfig& productConfig) {
        // The callback keeps this pointer, not a copy, so the config has to live until the setup
        // has run.
        const ShopProductConfig* product = &productConfig;
        return prefabFactory.InstantiateSetupAsync<ShopProductWidget>(
            std::move(widgetPrefab), globalPosition, parent, [product](ShopProductWidget& widget) { widget.Setup(*product); });
    }
};

}  // namespace parlor
