/*
 * Converts level difficulties to and from their JSON text through the free functions
 * nlohmann::json finds by argument-dependent lookup. Both directions throw on a value they do not
 * know, so a bad difficulty never turns into Normal unnoticed.
 */
#include "Game/Core/LevelDifficulty.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace parlor {

void to_json(nlohmann::json& json, const LevelDifficulty& difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Normal: json = "normal"; return;
        case LevelDifficulty::Hard: json = "hard"; return;
        case LevelDifficulty::SuperHard: json = "super_hard"; return;
    }
    // Reached by a number cast to the enum without a case, such as 3.
    throw std::out_of_range("LevelDifficulty value " + std::to_string(static_cast<int>(difficulty)) + " is out of range");
}

void from_json(const nlohmann::json& json, LevelDifficulty& difficulty) {
    if (json.is_null()) throw std::invalid_argument("Value cannot be null.");
    // A non-string is dumped only for the error text: 1 gives "Unknown difficulty: 1".
    const std::string text = json.is_string() ? json.get<std::string>() : json.dump();
    if (text == "normal") difficulty = LevelDifficulty::Normal;
    else if (text == "hard") difficulty = LevelDifficulty::Hard;
    else if (text == "super_hard") difficulty = LevelDifficulty::SuperHard;
    else throw std::invalid_argument("Unknown difficulty: " + text);
}

}  // namespace parlor
