#pragma once

#include <string>

namespace parlor {

// What the store tells about a product in the player's own market, attached to a product config
// at run time.
struct ShopStoreMetadata {
    // Formatted by the store for the player's market ("4,99 €").
    std::string LocalizedPriceString;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0.0;
};

}  // namespace parlor
