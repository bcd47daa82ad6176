/*
 * Forwards each message to the engine console at the matching level. The tag is put on a new
 * string, so the caller's view is read only during the call.
 */
#include "Ads/EngineDebugAdsLogger.h"

#include <string>

#include "engine/core/Console.h"

namespace parlor {

namespace {
std::string Tagged(std::string_view message) { return "[MaxAds] " + std::string(message); }
}  // namespace

void EngineDebugAdsLogger::Log(std::string_view message) { engine::Console::Log(Tagged(message)); }
void EngineDebugAdsLogger::LogWarning(std::string_view message) { engine::Console::LogWarning(Tagged(message)); }
void EngineDebugAdsLogger::LogError(std::string_view message) { engine::Console::LogError(Tagged(message)); }

}  // namespace parlor
