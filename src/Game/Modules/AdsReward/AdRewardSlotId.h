#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace parlor {

// A rewarded-ad reward slot; its name is also the placement of the ad shown for it.
enum class AdRewardSlotId : std::int32_t { TestOrCheat = 0, WinScreenIncreaseReward = 1 };

// "TestOrCheat" or "WinScreenIncreaseReward".
std::string AdRewardSlotIdName(AdRewardSlotId id);

// Saved as its number; a number outside the enumeration fails the read.
void to_json(nlohmann::json& json, const AdRewardSlotId& id);
void from_json(const nlohmann::json& json, AdRewardSlotId& id);

}  // namespace parlor
