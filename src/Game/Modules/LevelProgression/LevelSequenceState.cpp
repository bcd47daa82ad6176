/*
 * Saves a sequence state as its plain number and, on reading, forces the number into the
 * enumeration before the cast.
 */
#include "Game/Modules/LevelProgression/LevelSequenceState.h"

#include <algorithm>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

void to_json(nlohmann::json& json, const LevelSequenceState& state) { json = static_cast<std::int32_t>(state); }

void from_json(const nlohmann::json& json, LevelSequenceState& state) {
    std::int32_t number = 0;
    FieldJson::Read(json, number);
    constexpr auto low = static_cast<std::int32_t>(LevelSequenceState::Locked);
    constexpr auto high = static_cast<std::int32_t>(LevelSequenceState::Unlocked);
    // A saved 7 becomes 2 (Unlocked) and -1 becomes 0 (Locked). A state added past either end
    // needs these bounds and the note's text changed too.
    if (number < low || number > high) {
        FieldJson::Note("", "outside the sequence states (0 to 2); clamped");
        number = std::clamp(number, low, high);
    }
    state = static_cast<LevelSequenceState>(number);
}

}  // namespace parlor
