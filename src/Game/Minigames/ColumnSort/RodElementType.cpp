/*
 * Ties the slot kinds to their names and to JSON: one table serves both the name lookup and
 * reading by name, while writing goes without it.
 */
#include "Game/Minigames/ColumnSort/RodElementType.h"

#include <array>

#include "Utilities/Serialization/NumberedEnumJson.h"

namespace parlor::columnsort {

namespace {

// The array's size is written out, so a new kind needs its entry here and a higher count.
constexpr std::array<NumberedEnumJson::Entry<RodElementType>, 3> RodElementTypeNames{{
    {RodElementType::Empty, "Empty"},
    {RodElementType::Item, "Item"},
    {RodElementType::HiddenItem, "HiddenItem"},
}};

}  // namespace

std::string_view RodElementTypeName(RodElementType value) { return NumberedEnumJson::NameOf<RodElementType>(RodElementTypeNames, value); }

void to_json(nlohmann::json& json, const RodElementType& value) { NumberedEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, RodElementType& value) { NumberedEnumJson::Read<RodElementType>(json, RodElementTypeNames, "RodElementType", value); }

}  // namespace parlor::columnsort
