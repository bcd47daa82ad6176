/*
 * Replaces the fallback log provider once; the flag keeps a later call from overwriting a fallback
 * set in the meantime.
 */
#include "Utilities/Logging/DefaultInitializer.h"

#include <memory>

#include "Utilities/Logging/EngineConsoleLogProvider.h"
#include "Utilities/Logging/Log.h"

namespace parlor {

void DefaultInitializer::OnRuntimeMethodLoad() {
    if (isInitialized) return;
    Log::SetFallbackProvider(std::make_shared<EngineConsoleLogProvider>(LogLevel::Info));
    isInitialized = true;
}

}  // namespace parlor
