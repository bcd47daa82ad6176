#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace parlor::triplematch {

// A kind of item. The values are identities only; what a kind looks like comes from the config's
// item table. The members run from Item1 (0) to Item326 (325): ItemN is N - 1.
enum class TRMGameItemType : std::int32_t {
    Item1 = 0,
    Item326 = 325,
};

inline constexpr std::int32_t TRMGameItemTypeCount = 326;

// "Item<N>" for a member; the number for a value outside the enumeration.
std::string TRMGameItemTypeName(TRMGameItemType value);

// Written as the number; read from a number (kept as it stands) or from a member's name.
void to_json(nlohmann::json& json, const TRMGameItemType& value);
void from_json(const nlohmann::json& json, TRMGameItemType& value);

}  // namespace parlor::triplematch
