/*
 * Turns the launch-finished record into compact JSON text, where an absent consent time keeps its
 * key with an explicit null.
 */
#include "Schemas/GeneratedCode/AppLaunched.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string AppLaunched::ToJson() const {
    nlohmann::json json = {
        {"consent_block_ms", ConsentBlockMs ? nlohmann::json(*ConsentBlockMs) : nlohmann::json(nullptr)},
        {"is_first_session", IsFirstSession},
        {"launch_duration_ms", LaunchDurationMs},
        {"schema_version", SchemaVersion},
    };
    return json.dump();
}

}  // namespace parlor
