#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace parlor {

// How one attempt of a level was varied from its file.
enum class LevelVariantType : std::int32_t { IconSet = 0, ColorReshuffle = 1 };

// JSON text form "icon_set", "color_reshuffle", read back exactly. A null is refused ("Value
// cannot be null."); an optional field reads it as none.
void to_json(nlohmann::json& json, const LevelVariantType& type);
void from_json(const nlohmann::json& json, LevelVariantType& type);

}  // namespace parlor
