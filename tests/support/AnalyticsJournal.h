#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Schemas/Runtime/TimeStamp.h"
#include "Services/FirebaseService/AppAnalyticsSdk.h"
#include "Services/FirebaseService/FirebaseService.h"
#include "Services/GameAnalyticsService/GameAnalyticsSdk.h"
#include "Services/GameAnalyticsService/GameAnalyticsService.h"
#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/SatoriEventQueue.h"
#include "Services/Satori/SatoriEventRow.h"
#include "Services/Satori/SatoriService.h"
#include "engine/storage/SqliteQueue.h"
#include "support/RecordingAnalyticsWrapper.h"

namespace parlor::test {

namespace analyticsjournal {

// The rows of a queue's back end (received first) and then of the queue itself.
inline std::vector<engine::QueuedRow> ReceivedThenWaiting(const engine::SqliteQueue::Snapshot& snapshot, const char* received,
                                                          const char* waiting) {
    std::vector<engine::QueuedRow> rows;
    for (const char* table : {received, waiting})
        if (auto found = snapshot.Rows.find(table); found != snapshot.Rows.end()) rows.insert(rows.end(), found->second.begin(), found->second.end());
    return rows;
}

inline nlohmann::json ParsedOrText(const std::string& text) {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    return value.is_discarded() ? nlohmann::json(text) : value;
}

// A game-analytics row as the report it came from: a custom event {"name","value","fields"}, a
// "progression_event" {"status","progression","score","fields"} or a "resource_event"
// {"flow","currency","amount","item_type","item_id","fields"}.
inline nlohmann::json GameAnalyticsLine(const engine::QueuedRow& row) {
    const nlohmann::json event = ParsedOrText(row.Value);
    const nlohmann::json fields = event.contains("fields") && event["fields"].is_object() ? event["fields"] : nlohmann::json::object();
    if (row.Name == GameAnalyticsSdk::ProgressionKind) {
        std::string status = event.value("status", "");
        if (!status.empty()) status[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(status[0])));
        return {{"name", "progression_event"},
                {"status", status},
                {"progression", {event.value("progression01", ""), event.value("progression02", ""), event.value("progression03", "")}},
                {"score", event.value("score", 0)},
                {"fields", fields}};
    }
    if (row.Name == GameAnalyticsSdk::ResourceKind) {
        std::string flow = event.value("flow", "");
        if (!flow.empty()) flow[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(flow[0])));
        return {{"name", "resource_event"}, {"flow", flow}, {"currency", event.value("currency", "")}, {"amount", event.value("amount", 0.0)},
                {"item_type", event.value("item_type", "")}, {"item_id", event.value("item_id", "")}, {"fields", fields}};
    }
    return {{"name", event.value("event_id", "")}, {"value", event.value("value", 0.0)}, {"fields", fields}};
}

// A live-ops event as its typed record: {"name","event_id","record","metadata"}, the metadata the
// flattened texts the back end received, read back.
inline nlohmann::json LiveOpsLine(const CachedSatoriEvent& event) {
    nlohmann::json metadata = event.Metadata ? RecordingAnalyticsWrapper::Unflattened(*event.Metadata) : nlohmann::json::object();
    nlohmann::json line = {{"name", event.Name}, {"record", ParsedOrText(event.Value)}};
    line["event_id"] = metadata.contains("event_id") ? metadata["event_id"] : nlohmann::json(nullptr);
    line["metadata"] = std::move(metadata);
    return line;
}

}  // namespace analyticsjournal

// Every analytics report a run left in its data folder's queues, in the order they were made
// (by their time stamps): custom, progression and resource reports from the game-analytics
// queue, typed records from what the live-ops back end received and what still waits for it,
// and the ad impressions from the app-analytics queue ({"name":"ad_impression", its parameters}).
// Without the queues (a run not started yet), none.
inline std::vector<nlohmann::json> JournalLinesIfAny(const std::filesystem::path& dataDir) {
    const auto snapshot = engine::SqliteQueue::Read(dataDir / SatoriService::QueueFileName);
    if (!snapshot) return {};
    std::vector<std::pair<schemas::TimeStamp::UtcTime, nlohmann::json>> stamped;
    const auto add = [&stamped](const std::string& stamp, nlohmann::json line) {
        const auto time = schemas::TimeStamp::TryParse(stamp);
        stamped.emplace_back(time ? time->Utc() : schemas::TimeStamp::UtcTime{}, std::move(line));
    };
    for (const auto& row : analyticsjournal::ReceivedThenWaiting(*snapshot, GameAnalyticsService::ReceivedTable, GameAnalyticsSdk::OutboxTable))
        add(row.Stamp, analyticsjournal::GameAnalyticsLine(row));
    for (const auto& row : analyticsjournal::ReceivedThenWaiting(*snapshot, LocalLiveOpsBackend::ReceivedTableName, SatoriEventQueue::TableName))
        if (const auto event = SatoriEventRow::Decode(row)) add(row.Stamp, analyticsjournal::LiveOpsLine(*event));
    for (const auto& row : analyticsjournal::ReceivedThenWaiting(*snapshot, FirebaseService::ReceivedTable, AppAnalyticsSdk::OutboxTable)) {
        if (row.Name != "ad_impression") continue;
        nlohmann::json line = analyticsjournal::ParsedOrText(row.Value);
        if (!line.is_object()) line = nlohmann::json::object();
        line["name"] = row.Name;
        add(row.Stamp, std::move(line));
    }
    std::stable_sort(stamped.begin(), stamped.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<nlohmann::json> lines;
    lines.reserve(stamped.size());
    for (auto& [time, line] : stamped) lines.push_back(std::move(line));
    return lines;
}

inline std::vector<nlohmann::json> JournalLines(const std::filesystem::path& dataDir) {
    EXPECT_TRUE(engine::SqliteQueue::Read(dataDir / SatoriService::QueueFileName)) << "no analytics queues in " << dataDir;
    return JournalLinesIfAny(dataDir);
}

// The lines named `name`, in order.
inline std::vector<nlohmann::json> JournalEvents(const std::vector<nlohmann::json>& lines, const std::string& name) {
    std::vector<nlohmann::json> events;
    for (const nlohmann::json& line : lines)
        if (line.value("name", "") == name) events.push_back(line);
    return events;
}

// Every report, in order (JournalLines).
inline std::vector<nlohmann::json> JournalEvents(const std::filesystem::path& dataDir) { return JournalLines(dataDir); }

// The reports named `name`, in order.
inline std::vector<nlohmann::json> JournalEvents(const std::filesystem::path& dataDir, const std::string& name) {
    return JournalEvents(JournalLines(dataDir), name);
}

// Whether a journal line is a level progression report of `step`: "start", or the end's
// "complete", "fail" or "abandon".
inline bool IsLevelReport(const nlohmann::json& line, const std::string& step) {
    if (line.value("name", "") != "progression_event") return false;
    const bool start = line.value("status", "") == "Start";
    return step == "start" ? start : !start && line["fields"].value("outcome", "") == step;
}

// The level progression reports of one step, in order.
inline std::vector<nlohmann::json> JournalLevelReports(const std::filesystem::path& dataDir, const std::string& step) {
    std::vector<nlohmann::json> reports;
    for (nlohmann::json& line : JournalEvents(dataDir))
        if (IsLevelReport(line, step)) reports.push_back(std::move(line));
    return reports;
}

// A count field ("numberOfMoves", "numberOfItemClicks") summed over the level ends a run
// reported: a level's moves and taps reach the reports only when it ends.
inline int JournalLevelEndTotal(const std::filesystem::path& dataDir, const std::string& field) {
    int total = 0;
    for (const nlohmann::json& line : JournalEvents(dataDir))
        if (line.value("name", "") == "progression_event" && line.value("status", "") != "Start")
            total += line["fields"].value(field, 0);
    return total;
}

}  // namespace parlor::test
