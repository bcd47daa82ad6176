/*
 * Converts personal-event conditions to and from JSON through their shared pointer. Writing goes
 * through the virtual ToJson, so the concrete kind writes itself, while reading chooses among the
 * kinds listed in from_json.
 */
#include "Game/Modules/PersonalEvents/AbstractPersonalEventCondition.h"

#include "Game/Modules/PersonalEvents/MinigameWinsCondition.h"
#include "Game/Modules/PersonalEvents/MultiPersonalEventCondition.h"
#include "Game/Modules/PersonalEvents/PersonalEventTotalLevelWinsCondition.h"
#include "Utilities/Serialization/KindJson.h"

namespace parlor {

// Each kind has its own override so that *this has the concrete type when it reaches
// KindJson::Write.
void PersonalEventTotalLevelWinsCondition::ToJson(nlohmann::json& json) const { KindJson::Write(*this, json); }
void MinigameWinsCondition::ToJson(nlohmann::json& json) const { KindJson::Write(*this, json); }
void MultiPersonalEventCondition::ToJson(nlohmann::json& json) const { KindJson::Write(*this, json); }

void to_json(nlohmann::json& json, const PersonalEventConditionPtr& condition) {
    if (!condition) {
        json = nullptr;
        return;
    }
    condition->ToJson(json);
}

void from_json(const nlohmann::json& json, PersonalEventConditionPtr& condition) {
    // A new kind must be added to this list as well, or its "$type" is unknown here and reading it
    // throws.
    KindJson::Read<AbstractPersonalEventCondition, PersonalEventTotalLevelWinsCondition, MinigameWinsCondition,
                   MultiPersonalEventCondition>(json, condition, "condition");
}

}  // namespace parlor
