/*
 * Each call here leaves two traces: the latest state in memory for inspection, and a row in the
 * outbox queue for the back end to take. User id and breadcrumb rows hold plain text, key and
 * exception rows compact JSON. Append is the one path into the outbox.
 */
#include "Services/CrashlyticsService/InProcessCrashSdk.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Utilities/LocalSdkBackend.h"
#include "engine/storage/SqliteQueue.h"

namespace parlor {

namespace {
template <class T>
void PushBounded(std::deque<T>& queue, T value) {
    // An equality test is enough, since entries arrive only here, one at a time.
    if (queue.size() == InProcessCrashSdk::MaxKept) queue.pop_front();
    queue.push_back(std::move(value));
}

// Invalid UTF-8 is replaced; the default handler would throw.
std::string CrashSdkJsonText(const nlohmann::json& value) { return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }
}  // namespace

InProcessCrashSdk::InProcessCrashSdk() : _outbox(LocalSdkBackend::OpenQueue(std::nullopt, OutboxTable, OutboxCapacity)) {}

// Defined here because the header only forward-declares SqliteQueue, and unique_ptr needs the
// complete type to delete it.
InProcessCrashSdk::~InProcessCrashSdk() = default;

void InProcessCrashSdk::OpenOutbox(std::optional<std::filesystem::path> file, engine::StorageErrorReporter onError) {
    // Replaces the queue without copying its rows, and references taken earlier from Outbox()
    // dangle.
    _outbox = LocalSdkBackend::OpenQueue(file, OutboxTable, OutboxCapacity, std::move(onError));
}

void InProcessCrashSdk::SetUserId(const std::string& userId) {
    _userId = userId;
    Append(UserIdKind, userId);
}

void InProcessCrashSdk::SetCustomKey(const std::string& key, const std::string& value) {
    _customKeys[key] = value;
    Append(CustomKeyKind, CrashSdkJsonText({{"key", key}, {"value", value}}));
}

void InProcessCrashSdk::Log(const std::string& message) {
    PushBounded(_breadcrumbs, message);
    Append(BreadcrumbKind, message);
}

void InProcessCrashSdk::RecordException(const CrashLoggedException& exception) {
    PushBounded(_exceptions, exception);
    Append(ExceptionKind, CrashSdkJsonText({{"name", exception.Name}, {"message", exception.Message}, {"stack_trace", exception.StackTrace}}));
}

void InProcessCrashSdk::Append(const char* kind, std::string value) {
    engine::QueuedRow row;
    row.Name = kind;
    row.Value = std::move(value);
    row.Stamp = LocalSdkBackend::RowStamp();
    _outbox->Append({row});
}

}  // namespace parlor
