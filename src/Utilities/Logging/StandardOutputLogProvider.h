#pragma once

#include "Utilities/Logging/ILogFormatProvider.h"
#include "Utilities/Logging/ILogProvider.h"

namespace parlor {

// One line per message on standard output; context and category are ignored. Always at Info.
class StandardOutputLogProvider final : public ILogProvider, public ILogFormatProvider {
public:
    parlor::LogLevel LogLevel() const override { return parlor::LogLevel::Info; }
    void InfoFormat(const engine::Object* context, std::string_view format, const LogArgs& args, std::string_view category) override;
    void WarnFormat(const engine::Object* context, std::string_view format, const LogArgs& args, std::string_view category) override;
    void ErrorFormat(const engine::Object* context, std::string_view format, const LogArgs& args, std::string_view category) override;
};

}  // namespace parlor
