#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Core/MiniGameType.h"
#include "Utilities/SerializableGuid.h"

namespace parlor {

// Booster use. Saved as
//   {"BoosterUsageDict": {"<booster config, 32 digits>": uses, ...},
//    "FreeBoosterUsageDict": {"<MiniGameType name>": ["<resource config, 32 digits>", ...], ...}}.
class BoosterModel : public VTModel {
public:
    // Uses of each booster config since the current level started; cleared at every level
    // start. A booster not used in the level has no entry.
    std::unordered_map<SerializableGuid, std::int32_t> BoosterUsageDict;
    // Per mini-game, the boosters (by their resource config's id) whose free first use is
    // spent; never cleared.
    std::map<MiniGameType, std::set<Guid>> FreeBoosterUsageDict;

    // What a level start does: the uses of the new level count from none.
    void ClearLevelUsage() { BoosterUsageDict.clear(); }
};

void to_json(nlohmann::json& json, const BoosterModel& model);
void from_json(const nlohmann::json& json, BoosterModel& model);

}  // namespace parlor
