#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace parlor {

enum class LevelDifficulty : std::int32_t { Normal = 0, Hard = 1, SuperHard = 2 };

// JSON text form "normal", "hard", "super_hard", read back exactly.
void to_json(nlohmann::json& json, const LevelDifficulty& difficulty);
void from_json(const nlohmann::json& json, LevelDifficulty& difficulty);

}  // namespace parlor
