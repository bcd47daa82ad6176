/*
 * Turns the launch-start record into compact JSON text, with the schema version written beside the
 * measured values.
 */
#include "Schemas/GeneratedCode/AppLaunchStarted.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string AppLaunchStarted::ToJson() const {
    nlohmann::json json = {
        {"elapsed_since_engine_start_ms", ElapsedSinceEngineStartMs},
        {"is_first_session", IsFirstSession},
        {"schema_version", SchemaVersion},
    };
    return json.dump();
}

}  // namespace parlor
