#pragma once

#include <string_view>

#include "Utilities/Logging/LogArg.h"

namespace engine {
class Object;
}

namespace parlor {

// Receives the format string and its arguments unformatted; formats by itself.
class ILogFormatProvider {
public:
    virtual ~ILogFormatProvider() = default;
    virtual void InfoFormat(const engine::Object* context, std::string_view format, const LogArgs& args, std::string_view category) = 0;
    virtual void WarnFormat(const engine::Object* context, std::string_view format, const LogArgs& args, std::string_view category) = 0;
    virtual void ErrorFormat(const engine::Object* context, std::string_view format, const LogArgs& args, std::string_view category) = 0;
};

}  // namespace parlor
