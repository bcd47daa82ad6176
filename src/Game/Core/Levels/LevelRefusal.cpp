#include "Game/Core/Levels/LevelRefusal.h"

#include <stdexcept>

namespace parlor {

void LevelRefusal::ThrowIfAny(const std::vector<std::string>& reasons) {
    if (reasons.empty()) return;
    std::string text = "The level cannot be played:";
    for (const std::string& reason : reasons) text += " " + reason;
    throw std::invalid_argument(text);
}

}  // namespace parlor
