/*
 * Builds the texts with which level validators refuse a file and throws the collected reasons as
 * one exception.
 */
#include "Game/Core/Levels/LevelRefusal.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace parlor {

std::string LevelRefusal::OtherGameMessage(MiniGameType found, MiniGameType expected) {
    const std::string_view name = MiniGameTypeName(found);
    return fmt::format("The file is a level of {}, not of {}.", name.empty() ? std::string_view("another game") : name,
                       MiniGameTypeName(expected));
}

void LevelRefusal::ThrowIfAny(const std::vector<std::string>& reasons) {
    if (reasons.empty()) return;
    std::string text = "The level cannot be played:";
    // Each reason brings its own full stop, so a space is enough: "The level cannot be played: The
    // board starts solved."
    for (const std::string& reason : reasons) text += " " + reason;
    throw std::invalid_argument(text);
}

}  // namespace parlor
