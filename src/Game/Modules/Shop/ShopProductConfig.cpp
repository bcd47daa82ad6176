#include "Game/Modules/Shop/ShopProductConfig.h"

#include <cstdlib>

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

namespace {
// The store's stand-in price for a product it cannot price.
constexpr double PlaceholderStorePrice = 0.01;
}  // namespace

bool ShopProductConfig::HasLocalizedPrice() const {
    return StoreMetadata && StoreMetadata->LocalizedPrice != PlaceholderStorePrice;
}

std::string ShopProductConfig::LocalizedPrice() const {
    return HasLocalizedPrice() ? StoreMetadata->LocalizedPriceString : FormatUsdCents(PriceInUsdCents);
}

double ShopProductConfig::LocalizedPriceValue() const {
    return HasLocalizedPrice() ? StoreMetadata->LocalizedPrice : PriceInUsdCents / 100.0;
}

std::string ShopProductConfig::IsoCurrencyCode() const { return StoreMetadata ? StoreMetadata->IsoCurrencyCode : "USD"; }

std::string ShopProductConfig::FormatUsdCents(std::int32_t cents) {
    // Whole-number arithmetic: neither the C locale nor a global std::locale reaches it.
    const std::int64_t value = cents;
    const std::int64_t magnitude = std::llabs(value);
    const std::int64_t fraction = magnitude % 100;
    std::string text = value < 0 ? "-$" : "$";
    text += std::to_string(magnitude / 100);
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

void ShopProductConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

// Rewards are a record, which overrides leave as they are.
void ShopProductConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
