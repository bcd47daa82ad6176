/*
 * Flattens a shop page into one product list by resolving section references, then each section's
 * product references. JSON reading and overrides go to the shared config helpers.
 */
#include "Game/Modules/Shop/ShopPageLayoutConfig.h"

#include <stdexcept>

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

std::vector<ShopProductConfig*> ShopPageLayoutConfig::GetAllProducts(ConfigService* configService) const {
    std::vector<ShopProductConfig*> products;
    for (const ShopPageSectionConfigReference& sectionReference : Sections) {
        const ShopPageSectionConfig* section = sectionReference.Get(configService);
        if (!section)
            throw std::runtime_error("Shop page section " + sectionReference.Uuid().ToString() + " names no loaded config");
        // An unresolved product is skipped, unlike an unresolved section. Duplicates stay: a
        // product listed in two sections appears twice.
        for (const ShopProductConfigReference& productReference : section->Products)
            if (ShopProductConfig* product = productReference.Get(configService); product && !product->IsHidden)
                products.push_back(product);
    }
    return products;
}

// Here *this has the concrete type, which exposes this class's own Fields to the helper.
void ShopPageLayoutConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void ShopPageLayoutConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
