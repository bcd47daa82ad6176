/*
 * Converts the level variant kinds to and from their JSON text. Matching is exact and
 * case-sensitive, and each direction throws on a value it does not know.
 */
#include "Game/Core/LevelVariantType.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace parlor {

void to_json(nlohmann::json& json, const LevelVariantType& type) {
    switch (type) {
        case LevelVariantType::IconSet: json = "icon_set"; return;
        case LevelVariantType::ColorReshuffle: json = "color_reshuffle"; return;
    }
    throw std::out_of_range("value: LevelVariantType value " + std::to_string(static_cast<int>(type)) + " is out of range");
}

void from_json(const nlohmann::json& json, LevelVariantType& type) {
    if (json.is_null()) throw std::invalid_argument("Value cannot be null.");
    // A string is taken without its quotes; other JSON is dumped, so 0 is refused as "Unknown
    // LevelVariantType value: 0" rather than read as IconSet.
    const std::string text = json.is_string() ? json.get<std::string>() : json.dump();
    if (text == "icon_set") type = LevelVariantType::IconSet;
    else if (text == "color_reshuffle") type = LevelVariantType::ColorReshuffle;
    else throw std::invalid_argument("Unknown LevelVariantType value: " + text);
}

}  // namespace parlor
