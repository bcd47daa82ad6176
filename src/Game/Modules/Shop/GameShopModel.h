#pragma once

#include <cstdint>
#include <vector>

#include "Framework/Vantor/Configs/VTData.h"
#include "Framework/Vantor/Models/VTModel.h"
#include "Utilities/SerializableGuid.h"
#include "Vantor/VTTimestamp.h"

namespace parlor {

// One applied shop purchase.
struct GameShopPurchaseEntry : VTData {
    // The bought product's config id.
    SerializableGuid ProductId;
    VTTimestamp PurchaseTimeUtc;
    std::int32_t PurchaseAmount = 1;

    template <class V>
    void Fields(V& v) {
        v("ProductId", ProductId);
        v("PurchaseTimeUtc", PurchaseTimeUtc);
        v("PurchaseAmount", PurchaseAmount);
    }
};

// The purchases applied, in the order they were.
class GameShopModel : public VTModel {
public:
    std::vector<GameShopPurchaseEntry> PurchasedProducts;

    template <class V>
    void Fields(V& v) {
        v("PurchasedProducts", PurchasedProducts);
    }
};

}  // namespace parlor
