/*
 * Converts ad reward slot ids to text and to and from JSON numbers.
 */
#include "Game/Modules/AdsReward/AdRewardSlotId.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

std::string AdRewardSlotIdName(AdRewardSlotId id) {
    // Every value except WinScreenIncreaseReward gets the fallback name, so a new enumerator needs
    // its own branch.
    return id == AdRewardSlotId::WinScreenIncreaseReward ? "WinScreenIncreaseReward" : "TestOrCheat";
}

void to_json(nlohmann::json& json, const AdRewardSlotId& id) { json = static_cast<std::int32_t>(id); }

void from_json(const nlohmann::json& json, AdRewardSlotId& id) {
    std::int32_t number = 0;
    FieldJson::Read(json, number);
    // Accepts 0 and 1; -1 or 2 throws before id is touched. The upper bound names the last
    // enumerator and must follow any added after it.
    if (number < 0 || number > static_cast<std::int32_t>(AdRewardSlotId::WinScreenIncreaseReward))
        throw FieldJsonError("", std::to_string(number) + " is not an AdRewardSlotId");
    id = static_cast<AdRewardSlotId>(number);
}

}  // namespace parlor
