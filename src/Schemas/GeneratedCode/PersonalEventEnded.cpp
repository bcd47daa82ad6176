/*
 * Serializes the end of a personal event's run, with its trigger as text.
 */
#include "Schemas/GeneratedCode/PersonalEventEnded.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string PersonalEventEnded::ToJson() const {
    // Only Forced gives "forced"; every other value is written as "expired".
    nlohmann::json json = {
        {"end_time", EndTime},
        {"event_config_id", EventConfigId},
        {"schema_version", SchemaVersion},
        {"start_time", StartTime},
        {"trigger", EndTrigger == Trigger::Forced ? "forced" : "expired"},
    };
    return json.dump();
}

}  // namespace parlor
