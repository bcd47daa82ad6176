/*
 * Writes analytics reports as JSON lines to a journal file. Each Track method builds one JSON
 * object and hands it to Append, which turns it into text and passes it to the line journal. The
 * journal is created in the constructor, so reports can be taken without Init. The default
 * nlohmann object sorts its keys, so a line's keys come out alphabetically and not in the order
 * written here.
 */
#include "Services/AnalyticsService/Wrappers/JournalAnalyticsWrapper.h"

#include <nlohmann/json.hpp>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Utilities/Logging/ELog.h"
#include "engine/storage/LineJournal.h"

namespace parlor {

namespace {
// A report without custom fields gets {} and not null, so a reader of the journal can treat
// "fields" as an object. Other values pass through unchanged.
nlohmann::json JournalFieldsOrEmpty(const nlohmann::json& fields) { return fields.is_null() ? nlohmann::json::object() : fields; }
}  // namespace

// The callback sends the journal's messages to the error log, so they are not passed on to whoever
// tracks a report.
JournalAnalyticsWrapper::JournalAnalyticsWrapper(std::filesystem::path path, std::uintmax_t maxBytes)
    : _journal(std::make_unique<engine::LineJournal>(std::move(path), maxBytes, [](const std::string& message) {
          ELog::LogError("[AnalyticsService] AnalyticsWriteError: " + message);
      })) {}

// Defined here because the unique_ptr needs the complete LineJournal type to delete it, and the
// header only declares that class.
JournalAnalyticsWrapper::~JournalAnalyticsWrapper() = default;

void JournalAnalyticsWrapper::TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue,
                                               nlohmann::json& fields) {
    nlohmann::json line = {{"name", eventName}, {"fields", JournalFieldsOrEmpty(fields)}};
    // A missing value is written as null and a given zero as 0.0, so the journal keeps the two
    // apart.
    line["value"] = eventValue ? nlohmann::json(*eventValue) : nlohmann::json(nullptr);
    Append(line);
}

void JournalAnalyticsWrapper::TrackResourceEvent(IAnalyticsService::ResourceFlow flowType, const std::string& currency,
                                                 float amount, const std::string& itemType, const std::string& itemId,
                                                 nlohmann::json& fields) {
    // Each inner pair starts with a string, which is what makes nlohmann build an object from the
    // list and not an array.
    Append({{"name", "resource_event"},
            {"flow", flowType == IAnalyticsService::ResourceFlow::Sink ? "Sink" : "Source"},
            {"currency", currency},
            {"amount", amount},
            {"item_type", itemType},
            {"item_id", itemId},
            {"fields", JournalFieldsOrEmpty(fields)}});
}

void JournalAnalyticsWrapper::TrackProgressionEvent(IAnalyticsService::ProgressionStatus progressionStatus,
                                                    const std::string& progression01, const std::string& progression02,
                                                    const std::string& progression03, std::int32_t score,
                                                    std::int32_t currentLives, nlohmann::json& fields) {
    const char* status = progressionStatus == IAnalyticsService::ProgressionStatus::Complete ? "Complete"
                         : progressionStatus == IAnalyticsService::ProgressionStatus::Fail  ? "Fail"
                                                                                             : "Start";
    // The three names stay a separate array with empty ones kept, so "a", "b" and "" are written
    // as ["a","b",""].
    Append({{"name", "progression_event"},
            {"status", status},
            {"progression", {progression01, progression02, progression03}},
            {"score", score},
            {"current_lives", currentLives},
            {"fields", JournalFieldsOrEmpty(fields)}});
}

void JournalAnalyticsWrapper::TrackEvent(const IGeneratedDataSchema& eventData, const IGeneratedDataSchema& sharedMetadata) {
    // Both texts are parsed before Append is reached, so an exception from either leaves the
    // journal untouched.
    nlohmann::json metadata = nlohmann::json::parse(sharedMetadata.ToJson());
    nlohmann::json line = {{"name", eventData.GetName()}, {"record", nlohmann::json::parse(eventData.ToJson())}};
    // Copied before the metadata is moved into the line below; afterwards the key could no longer
    // be read. Metadata without an event id gives null.
    line["event_id"] = metadata.contains("event_id") ? metadata["event_id"] : nlohmann::json(nullptr);
    line["metadata"] = std::move(metadata);
    Append(line);
}

void JournalAnalyticsWrapper::TrackAdImpression(const std::string& adPlatform, const std::string& adSource,
                                                const std::string& adFormat, const std::string& adUnitName,
                                                const std::string& currency, double value) {
    Append({{"name", "ad_impression"},
            {"ad_platform", adPlatform},
            {"ad_source", adSource},
            {"ad_format", adFormat},
            {"ad_unit_name", adUnitName},
            {"currency", currency},
            {"value", value}});
}

void JournalAnalyticsWrapper::Flush() { _journal->Flush(); }

const std::filesystem::path& JournalAnalyticsWrapper::Path() const { return _journal->Path(); }

void JournalAnalyticsWrapper::Append(const nlohmann::json& line) {
    // The -1 indent keeps the object on one line, and line breaks inside strings are escaped, so
    // one report stays one journal line. Invalid UTF-8 is replaced, where the default handler
    // would throw and lose the report.
    _journal->Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace parlor
