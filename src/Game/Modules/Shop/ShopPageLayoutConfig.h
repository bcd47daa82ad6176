#pragma once

#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/Shop/ShopPageSectionConfigReference.h"

namespace parlor {

class ConfigService;
class ShopProductConfig;

// The layout of a shop page: its sections in order. The shipped page's layout is a singleton.
class ShopPageLayoutConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::vector<ShopPageSectionConfigReference> Sections;

    template <class V>
    void Fields(V& v) {
        v("Sections", Sections);
    }

    // The products to list: every section's, in order, leaving out hidden products and product
    // references that name no loaded config. A section reference that names none is a broken
    // asset and throws. The global config service unless one is given.
    std::vector<ShopProductConfig*> GetAllProducts(ConfigService* configService = nullptr) const;

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
