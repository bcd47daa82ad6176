/*
 * Writes design, resource and progression events as JSON rows into one outbox. The three Add
 * methods each build a JSON object and pass it to Append, which adds the user id and the stamp and
 * queues the row. Events are queued before and after Initialize alike; that call only closes
 * SetCustomId.
 */
#include "Services/GameAnalyticsService/GameAnalyticsSdk.h"

#include <nlohmann/json.hpp>

#include "Utilities/LocalSdkBackend.h"
#include "engine/storage/SqliteQueue.h"

namespace parlor {

GameAnalyticsSdk::GameAnalyticsSdk() : _outbox(LocalSdkBackend::OpenQueue(std::nullopt, OutboxTable, OutboxCapacity)) {}

// Defaulted here, where SqliteQueue is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
GameAnalyticsSdk::~GameAnalyticsSdk() = default;

void GameAnalyticsSdk::OpenOutbox(std::optional<std::filesystem::path> file, engine::StorageErrorReporter onError) {
    _outbox = LocalSdkBackend::OpenQueue(file, OutboxTable, OutboxCapacity, std::move(onError));
}

void GameAnalyticsSdk::AddDesignEvent(const std::string& eventId, float value, const nlohmann::json& fields) {
    // The float widens to double on its way into JSON, so 0.1f is written as 0.10000000149011612.
    Append(DesignKind, {{"event_id", eventId}, {"value", value}, {"fields", fields}});
}

void GameAnalyticsSdk::AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                                        const std::string& itemId, const nlohmann::json& fields) {
    Append(ResourceKind, {{"flow", flow == ResourceFlow::Sink ? "sink" : "source"},
                          {"currency", currency},
                          {"amount", amount},
                          {"item_type", itemType},
                          {"item_id", itemId},
                          {"fields", fields}});
}

void GameAnalyticsSdk::AddProgressionEvent(ProgressionStatus status, const std::string& progression01, const std::string& progression02,
                                           const std::string& progression03, int score, const nlohmann::json& fields) {
    const char* name = status == ProgressionStatus::Fail ? "fail" : status == ProgressionStatus::Complete ? "complete" : "start";
    Append(ProgressionKind, {{"status", name},
                             {"progression01", progression01},
                             {"progression02", progression02},
                             {"progression03", progression03},
                             {"score", score},
                             {"fields", fields}});
}

void GameAnalyticsSdk::Append(const char* kind, const nlohmann::json& event) {
    engine::QueuedRow row;
    row.Name = kind;
    row.Value = event.dump();
    // The id is the one held when the event is queued; rows from before SetCustomId keep the empty
    // one.
    row.Metadata = nlohmann::json{{"user_id", _customId}}.dump();
    row.Stamp = LocalSdkBackend::RowStamp();
    _outbox->Append({row});
}

}  // namespace parlor
