#pragma once

#include "Utilities/Logging/ILogFormatProvider.h"
#include "Utilities/Logging/ILogProvider.h"

namespace parlor {

// Writes to the engine console. Errors carry their category as a "[category] " tag; info and
// warning lines are written unchanged. The console keeps no context object, so it is ignored.
class EngineConsoleLogProvider final : public ILogProvider, public ILogFormatProvider {
public:
    explicit EngineConsoleLogProvider(parlor::LogLevel level) : _level(level) {}

    parlor::LogLevel LogLevel() const override { return _level; }
    void SetLogLevel(parlor::LogLevel level) { _level = level; }

    void InfoFormat(const engine::Object* context, std::string_view format, const LogArgs& args, std::string_view category) override;
    void WarnFormat(const engine::Object* context, std::string_view format, const LogArgs& args, std::string_view category) override;
    void ErrorFormat(const engine::Object* context, std::string_view format, const LogArgs& args, std::string_view category) override;

private:
    parlor::LogLevel _level;
};

}  // namespace parlor
