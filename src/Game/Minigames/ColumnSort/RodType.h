#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace parlor::columnsort {

// The kind of a rod. A covered (veiled) rod takes and gives nothing until its veil lifts; a frozen one never does.
enum class RodType : std::int32_t {
    Normal = 0,
    Covered = 1,
    Frozen = 2,
};

// The member's name; empty for a value outside the enumeration.
std::string_view RodTypeName(RodType value);

// Written as the number; read from a number (any 32-bit value is kept as it stands) or from a
// member's name.
void to_json(nlohmann::json& json, const RodType& value);
void from_json(const nlohmann::json& json, RodType& value);

}  // namespace parlor::columnsort
