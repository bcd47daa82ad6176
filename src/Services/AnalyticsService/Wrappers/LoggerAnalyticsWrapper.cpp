/*
 * Checks typed records and their metadata, logging an error when either cannot be converted.
 * TrackEvent makes the conversions only for the exceptions they may throw and discards the
 * results; LoggerWrapperDescribe turns a caught exception into text. The two format helpers are
 * static and keep no state.
 */
#include "Services/AnalyticsService/Wrappers/LoggerAnalyticsWrapper.h"

#include <exception>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

namespace {

// The message, a line break and where it came from: the exception's type stands in for the
// stack trace the language does not keep.
std::string LoggerWrapperDescribe(const std::exception_ptr& failure) {
    // Rethrowing is the way to get at the exception behind the pointer. Through the base reference
    // typeid still gives the thrown type, though its name's spelling depends on the compiler.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return std::string(e.what()) + "\n" + typeid(e).name();
    } catch (...) {
        return "unknown error\n";
    }
}

}  // namespace

void LoggerAnalyticsWrapper::TrackProgressionEvent(IAnalyticsService::ProgressionStatus, const std::string& progression01,
                                                   const std::string& progression02, const std::string& progression03, std::int32_t,
                                                   std::int32_t, nlohmann::json&) {
    // Joined only, as the diagnostics writes nothing for a progression.
    [[maybe_unused]] const std::string joined = progression01 + "/" + progression02 + "/" + progression03;
}

void LoggerAnalyticsWrapper::TrackEvent(const IGeneratedDataSchema& eventData, const IGeneratedDataSchema& sharedMetadata) {
    try {
        // Covers three failures at once: ToJson throwing, text that is not valid JSON, and strings
        // that cannot be dumped.
        [[maybe_unused]] const std::string pretty = nlohmann::json::parse(eventData.ToJson()).dump(2);
    } catch (...) {
        ELog::LogError(std::string(Tag) + "Tracking event (" + eventData.GetName() + ") does not follow schema: " +
                       LoggerWrapperDescribe(std::current_exception()));
        // Metadata is not checked after a bad record, so one event logs at most one error.
        return;
    }
    try {
        [[maybe_unused]] const std::string text = FormatMetadata(sharedMetadata.GetStringDictionary(false));
    } catch (...) {
        ELog::LogError(std::string(Tag) + "Metadata does not follow schema: " + LoggerWrapperDescribe(std::current_exception()));
    }
}

// The comma goes before each entry except the first. Entries a=1 and b=2 give "{", "  a : 1,", "
// b : 2" and "}" on four lines; an empty map leaves one blank line between the braces.
std::string LoggerAnalyticsWrapper::FormatMetadata(const std::map<std::string, std::string>& metadata) {
    std::string text = "{\n";
    bool first = true;
    for (const auto& [key, value] : metadata) {
        if (!first) text += ",\n";
        first = false;
        text += "  " + key + " : " + value;
    }
    return text + "\n}";
}

std::string LoggerAnalyticsWrapper::FormatFields(const nlohmann::json& fields) {
    std::string text;
    if (!fields.is_object()) return text;
    for (const auto& [key, value] : fields.items()) {
        if (!text.empty()) text += ", ";
        // Strings are added without quotes and other values as JSON, so {"level":5,"mode":"easy"}
        // becomes "level=5, mode=easy".
        text += key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return text;
}

}  // namespace parlor
