#include "Game/Minigames/ColumnSort/RodItem.h"

#include <array>

#include "Game/Minigames/ColumnSort/RodEnumJson.h"

namespace parlor::columnsort {

namespace {

constexpr std::array<RodEnumJson::Entry<RodItem>, 1> RodItemNames{{
    {RodItem::Donut, "Donut"},
}};

}  // namespace

std::string_view RodItemName(RodItem value) { return RodEnumJson::NameOf<RodItem>(RodItemNames, value); }

void to_json(nlohmann::json& json, const RodItem& value) { RodEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, RodItem& value) { RodEnumJson::Read<RodItem>(json, RodItemNames, "RodItem", value); }

}  // namespace parlor::columnsort
