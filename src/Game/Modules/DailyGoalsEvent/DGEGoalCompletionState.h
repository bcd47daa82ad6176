#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace parlor {

// Saved as its number.
enum class DGEGoalCompletionState : std::int32_t { Incomplete = 0, Complete = 1 };

void to_json(nlohmann::json& json, const DGEGoalCompletionState& state);
// Anything but 0 or 1 throws, so the goal is dropped rather than read as complete or not.
void from_json(const nlohmann::json& json, DGEGoalCompletionState& state);

}  // namespace parlor
