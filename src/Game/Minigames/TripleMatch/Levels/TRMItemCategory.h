#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace parlor::triplematch {

// The item categories a generated level draws its kinds from; a set of them is the OR of its
// members.
enum class TRMItemCategory : std::int32_t {
    None = 0,
    Food = 1,
    SportingGoods = 2,
    VegetablesAndFruits = 4,
    Nature = 8,
    Toys = 16,
    Household = 32,
    KelmoraBrand = 64,
    Instruments = 128,
};

constexpr TRMItemCategory operator|(TRMItemCategory a, TRMItemCategory b) {
    return static_cast<TRMItemCategory>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr TRMItemCategory operator&(TRMItemCategory a, TRMItemCategory b) {
    return static_cast<TRMItemCategory>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool HasCategory(TRMItemCategory set, TRMItemCategory member) { return (set & member) == member; }

// The set's member names joined by ", " ("Food, KelmoraBrand"); "None" for the empty set. Bits
// that name no member are written as a number at the end.
std::string TRMItemCategoryText(TRMItemCategory value);

// Written as the number; read from a number (kept as it stands) or from a comma-separated list
// of member names.
void to_json(nlohmann::json& json, const TRMItemCategory& value);
void from_json(const nlohmann::json& json, TRMItemCategory& value);

}  // namespace parlor::triplematch
