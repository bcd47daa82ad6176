#pragma once

#include <string>
#include <string_view>

namespace parlor {

// A service's logger with its class tag, e.g. LocalLogger("[RemoteConfigService] "). Only errors
// are written; info and warnings are dropped.
class LocalLogger {
public:
    explicit LocalLogger(std::string prefix) : _prefix(std::move(prefix)) {}

    void Log(std::string_view) const {}
    void LogWarning(std::string_view) const {}
    void LogError(std::string_view message) const;

    const std::string& Prefix() const { return _prefix; }

private:
    std::string _prefix;
};

}  // namespace parlor
