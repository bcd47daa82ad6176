#include "Schemas/Interfaces/IGeneratedDataSchema.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "Schemas/Runtime/TimeStamp.h"

namespace parlor {
namespace {

// Invariant text; an integral value without a fraction (3.0 gives "3").
std::string NumberField(double value) {
    char buffer[32];
    const auto result = std::trunc(value) == value && std::fabs(value) < 1e15
                            ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value))
                            : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A string in the ISO 8601 date-time form reads as a date: the device's local time as
// "MM/dd/yyyy HH:mm:ss", the fraction of the second dropped.
std::string StringField(const std::string& text) {
    const auto stamp = schemas::TimeStamp::TryParse(text);
    if (!stamp)
        return text;
    const auto seconds = std::chrono::floor<std::chrono::seconds>(stamp->Utc()).time_since_epoch().count();
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr)
        return text;
    char buffer[32];
    const auto length = std::strftime(buffer, sizeof buffer, "%m/%d/%Y %H:%M:%S", &local);
    return length == 0 ? text : std::string(buffer, length);
}

}  // namespace

std::map<std::string, std::string> IGeneratedDataSchema::GetStringDictionary(bool indent) const {
    std::map<std::string, std::string> fields;
    const nlohmann::json record = nlohmann::json::parse(ToJson());
    for (auto it = record.begin(); it != record.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& value = it.value();
        if (value.is_null())
            fields[key] = "";
        else if (value.is_string())
            fields[key] = StringField(value.get_ref<const std::string&>());
        else if (value.is_structured())
            fields[key] = value.dump(indent ? 2 : -1);
        else if (value.is_number_float())
            fields[key] = NumberField(value.get<double>());
        else
            fields[key] = value.dump();
    }
    return fields;
}

}  // namespace parlor
