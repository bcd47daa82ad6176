/*
 * Puts the service's prefix before an error and passes it to ELog.
 */
#include "Utilities/Logging/LocalLogger.h"

#include "Utilities/Logging/ELog.h"

namespace parlor {

void LocalLogger::LogError(std::string_view message) const { ELog::LogError(_prefix + std::string(message)); }

}  // namespace parlor
