/*
 * Serializes the start of a run, writing the duration as given and not deriving it from the two
 * times.
 */
#include "Schemas/GeneratedCode/PersonalEventStarted.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string PersonalEventStarted::ToJson() const {
    nlohmann::json json = {
        {"duration_seconds", DurationSeconds}, {"end_time", EndTime},         {"event_config_id", EventConfigId},
        {"schema_version", SchemaVersion},     {"start_time", StartTime},
    };
    return json.dump();
}

}  // namespace parlor
