#include "Utilities/Logging/EngineConsoleLogProvider.h"

#include <string>

#include "Utilities/Logging/Log.h"
#include "engine/core/Console.h"

namespace parlor {

void EngineConsoleLogProvider::InfoFormat(const engine::Object*, std::string_view format, const LogArgs& args, std::string_view) {
    engine::Console::Log(Log::Format(format, args));
}

void EngineConsoleLogProvider::WarnFormat(const engine::Object*, std::string_view format, const LogArgs& args, std::string_view) {
    engine::Console::LogWarning(Log::Format(format, args));
}

void EngineConsoleLogProvider::ErrorFormat(const engine::Object*, std::string_view format, const LogArgs& args,
                                           std::string_view category) {
    // The tag goes on after formatting, so braces in a category are never read as placeholders.
    std::string text = Log::Format(format, args);
    if (!category.empty()) text = "[" + std::string(category) + "] " + text;
    engine::Console::LogError(text);
}

}  // namespace parlor
