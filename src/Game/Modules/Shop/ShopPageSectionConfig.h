#pragma once

#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/Shop/ShopProductConfigReference.h"

namespace parlor {

// A section of a shop page: its products in order.
class ShopPageSectionConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::vector<ShopProductConfigReference> Products;

    template <class V>
    void Fields(V& v) {
        v("Products", Products);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
