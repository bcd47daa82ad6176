#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/Shop/ShopStoreMetadata.h"
#include "Vantor/VTPrefabReference.h"
#include "Vantor/VTSpriteReference.h"

namespace parlor {

class ShopProductWidget;

// A product of the shop: a bundle of resources with its price and its card.
class ShopProductConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    // Left out of the page's product list.
    bool IsHidden = false;
    std::string SkuId;
    std::string ProductName;
    // Below 1: no limit.
    std::int32_t PurchaseLimit = 0;
    // The reference price, shown while the store gave no localized one.
    std::int32_t PriceInUsdCents = 0;
    // Granted by a purchase; not overridable.
    ResourceCollection Rewards;
    VTPrefabReference<ShopProductWidget> Prefab;
    VTSpriteReference MainProductSprite;

    // Attached at run time; never part of the asset.
    std::optional<ShopStoreMetadata> StoreMetadata;

    template <class V>
    void Fields(V& v) {
        v("IsHidden", IsHidden);
        v("SkuId", SkuId);
        v("ProductName", ProductName);
        v("PurchaseLimit", PurchaseLimit);
        v("PriceInUsdCents", PriceInUsdCents);
        v("Rewards", Rewards);
        v("Prefab", Prefab);
        v("MainProductSprite", MainProductSprite);
    }

    // The store's price text; the cents as "$4.99" while there is none. The store reports 0.01
    // for a product it has no real price for, so that counts as none.
    std::string LocalizedPrice() const;
    double LocalizedPriceValue() const;
    // The store's currency whenever it told one, else "USD".
    std::string IsoCurrencyCode() const;

    // Cents as dollars with two decimals and a '.', whatever the machine's locale: "4.99$".
    static std::string FormatUsdCents(std::int32_t cents);

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;

private:
    bool HasLocalizedPrice() const;
};

}  // namespace parlor
