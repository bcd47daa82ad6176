/*
 * Gives shelf kinds their names and their JSON form; naming and reading share one table, while
 * writing passes only the value.
 */
#include "Game/Minigames/ClosetSort/ShelfType.h"

#include <array>

#include "Utilities/Serialization/NumberedEnumJson.h"

namespace parlor::closetsort {

namespace {

// A new kind needs its entry here and a larger array size, or its name is unknown to both
// ShelfTypeName and from_json.
constexpr std::array<NumberedEnumJson::Entry<ShelfType>, 3> ShelfTypeNames{{
    {ShelfType::Normal, "Normal"},
    {ShelfType::Hidden, "Hidden"},
    {ShelfType::Locked, "Locked"},
}};

}  // namespace

std::string_view ShelfTypeName(ShelfType value) { return NumberedEnumJson::NameOf<ShelfType>(ShelfTypeNames, value); }

void to_json(nlohmann::json& json, const ShelfType& value) { NumberedEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, ShelfType& value) { NumberedEnumJson::Read<ShelfType>(json, ShelfTypeNames, "ShelfType", value); }

}  // namespace parlor::closetsort
