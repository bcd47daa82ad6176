#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace parlor {

// Where a mini-game stands on the way to being playable. Saved as its number.
enum class LevelSequenceState : std::int32_t {
    Locked = 0,
    Unlocking = 1,
    Unlocked = 2,
};

void to_json(nlohmann::json& json, const LevelSequenceState& state);
// A whole number; one outside the enumeration is clamped to its nearest end (and noted while a
// save is read keeping what is sound).
void from_json(const nlohmann::json& json, LevelSequenceState& state);

}  // namespace parlor
