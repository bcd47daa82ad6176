/*
 * Turns logged events into JSON rows in a bounded outbox, and answers the dependency check and the
 * instance id requests from Tick, not from the call that asks. CheckAndFixDependencies and
 * GetAppInstanceId just store a callback; Tick counts down and runs it. LogEvent needs neither,
 * since the constructor already opens a queue in memory, which OpenOutbox later replaces.
 */
#include "Services/FirebaseService/AppAnalyticsSdk.h"

#include <nlohmann/json.hpp>

#include "Utilities/LocalSdkBackend.h"
#include "engine/storage/SqliteQueue.h"

namespace parlor {

AppAnalyticsSdk::AppAnalyticsSdk() : _outbox(LocalSdkBackend::OpenQueue(std::nullopt, OutboxTable, OutboxCapacity)) {}

AppAnalyticsSdk::~AppAnalyticsSdk() = default;

void AppAnalyticsSdk::OpenOutbox(std::optional<std::filesystem::path> file, engine::StorageErrorReporter onError) {
    _outbox = LocalSdkBackend::OpenQueue(file, OutboxTable, OutboxCapacity, std::move(onError));
}

void AppAnalyticsSdk::LogEvent(std::string name, const Parameters& parameters) {
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    for (const auto& [key, parameter] : parameters)
        std::visit([&value, &key](const auto& v) { value[key] = v; }, parameter);
    engine::QueuedRow row;
    row.Name = name;
    // Invalid UTF-8 is replaced here; the default handler would throw and the event would not be
    // queued.
    row.Value = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    row.Stamp = LocalSdkBackend::RowStamp();
    _outbox->Append({row});
    if (_events.size() < OutboxCapacity) _events.push_back(std::move(name));
}

std::string_view AppAnalyticsSdk::Name(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

void AppAnalyticsSdk::ScriptCheck(std::optional<CheckAnswer> answer, int afterFrames) {
    _answer = std::move(answer);
    _afterFrames = afterFrames < 1 ? 1 : afterFrames;
}

// A second call before the answer replaces the waiting callback, which then never runs, and
// restarts the count.
void AppAnalyticsSdk::CheckAndFixDependencies(CheckCallback callback) {
    ++_checks;
    _pendingCheck = std::move(callback);
    _framesLeft = _afterFrames;
}

void AppAnalyticsSdk::GetAppInstanceId(InstanceIdCallback callback) { _idRequests.push_back(std::move(callback)); }

void AppAnalyticsSdk::Tick() {
    if (!_idRequests.empty()) {
        // Taken out first, so a callback that asks again is answered on the next Tick and does not
        // change the list being walked.
        auto requests = std::move(_idRequests);
        _idRequests.clear();
        for (auto& request : requests) request(_instanceIdFails ? std::nullopt : std::optional<std::string>(_instanceId));
    }
    // The count moves only while a check waits and an answer is set: with 3 frames it goes 2, 1, 0
    // and the third Tick answers.
    if (!_pendingCheck || !_answer || --_framesLeft > 0) return;
    // Cleared before the call, so the callback can start another check.
    CheckCallback callback = std::move(*_pendingCheck);
    _pendingCheck.reset();
    if (!_answer->Error && _answer->Status == DependencyStatus::Available) _app = "[DEFAULT]";
    callback(*_answer);
}

}  // namespace parlor
