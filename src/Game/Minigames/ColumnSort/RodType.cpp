/*
 * Ties the rod kinds to their names and to JSON, with one table behind both the name lookup and
 * reading by name.
 */
#include "Game/Minigames/ColumnSort/RodType.h"

#include <array>

#include "Utilities/Serialization/NumberedEnumJson.h"

namespace parlor::columnsort {

namespace {

// A new kind needs its entry here as well as in the enumeration, and a higher array size.
constexpr std::array<NumberedEnumJson::Entry<RodType>, 3> RodTypeNames{{
    {RodType::Normal, "Normal"},
    {RodType::Covered, "Covered"},
    {RodType::Frozen, "Frozen"},
}};

}  // namespace

std::string_view RodTypeName(RodType value) { return NumberedEnumJson::NameOf<RodType>(RodTypeNames, value); }

void to_json(nlohmann::json& json, const RodType& value) { NumberedEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, RodType& value) { NumberedEnumJson::Read<RodType>(json, RodTypeNames, "RodType", value); }

}  // namespace parlor::columnsort
