#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace parlor {

// One argument of a formatted log message ("{0} of {1}"), kept as its value so that a provider
// that formats by itself gets the arguments unformatted.
class LogArg {
public:
    using Value = std::variant<long long, unsigned long long, double, bool, std::string>;

    template <std::signed_integral T>
    LogArg(T value) : _value(static_cast<long long>(value)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    LogArg(T value) : _value(static_cast<unsigned long long>(value)) {}
    LogArg(bool value) : _value(value) {}
    LogArg(double value) : _value(value) {}
    LogArg(std::string value) : _value(std::move(value)) {}
    LogArg(std::string_view value) : _value(std::string(value)) {}
    LogArg(const char* value) : _value(std::string(value)) {}

    const Value& Get() const { return _value; }

private:
    Value _value;
};

using LogArgs = std::vector<LogArg>;

}  // namespace parlor
