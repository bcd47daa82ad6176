/*
 * Ties the piece kinds to their names and to JSON; the one table serves name lookup and reading,
 * and writing does not use it.
 */
#include "Game/Minigames/ColumnSort/RodItem.h"

#include <array>

#include "Utilities/Serialization/NumberedEnumJson.h"

namespace parlor::columnsort {

namespace {

// A new kind needs an entry here and a larger array size.
constexpr std::array<NumberedEnumJson::Entry<RodItem>, 1> RodItemNames{{
    {RodItem::Donut, "Donut"},
}};

}  // namespace

std::string_view RodItemName(RodItem value) { return NumberedEnumJson::NameOf<RodItem>(RodItemNames, value); }

void to_json(nlohmann::json& json, const RodItem& value) { NumberedEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, RodItem& value) { NumberedEnumJson::Read<RodItem>(json, RodItemNames, "RodItem", value); }

}  // namespace parlor::columnsort
