#include "Game/Minigames/ColumnSort/RodType.h"

#include <array>

#include "Game/Minigames/ColumnSort/RodEnumJson.h"

namespace parlor::columnsort {

namespace {

constexpr std::array<RodEnumJson::Entry<RodType>, 3> RodTypeNames{{
    {RodType::Normal, "Normal"},
    {RodType::Covered, "Covered"},
    {RodType::Frozen, "Frozen"},
}};

}  // namespace

std::string_view RodTypeName(RodType value) { return RodEnumJson::NameOf<RodType>(RodTypeNames, value); }

void to_json(nlohmann::json& json, const RodType& value) { RodEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, RodType& value) { RodEnumJson::Read<RodType>(json, RodTypeNames, "RodType", value); }

}  // namespace parlor::columnsort
