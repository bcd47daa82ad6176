/*
 * Brings the SDK up in two steps and keeps its outbox moving to the local back end. Init settles
 * the instance id and opens the outbox and the back end with the same queue file; Setup then
 * starts the dependency check, whose answer reaches HandleCheck through the SDK's Tick and
 * MainThreadHop. Only an Available answer without an error sets _isReady, which gates the instance
 * id request. UpdateService, a pause and the quit hand the outbox to the back end.
 */
#include "Services/FirebaseService/FirebaseService.h"

#include "Contexts/ContextBase.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Guid.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/MainThreadHop.h"
#include "engine/core/Application.h"
#include "engine/storage/SqliteQueue.h"

namespace parlor {

void FirebaseService::Init(ContextBase& context) {
    // The SDK keeps its instance id for the install.
    auto* storage = context.TryGetService<IStorageService>();
    std::string id = storage ? storage->Get<std::string>(InstanceIdKey, "") : std::string();
    // Without a storage service the new id is not kept, so the next Init makes another.
    if (id.empty()) {
        id = Guid::NewGuid().ToString('N');
        if (storage) storage->Set<std::string>(InstanceIdKey, id);
    }
    _sdk.SetInstanceId(id);
    const auto onStoreProblem = [](const std::string& code, const std::string& reason) { ELog::LogError("[Firebase] " + code + ": " + reason); };
    _sdk.OpenOutbox(_queueFile, onStoreProblem);
    _backend.Open(_queueFile, onStoreProblem);
    _pauseConnection = engine::Application::PauseChanged().Connect([this](bool paused) {
        if (paused) Drain();
    });
    _quitConnection = engine::Application::Quitting().Connect([this] { Drain(); });
}

void FirebaseService::UpdateService(float dt) {
    _sdk.Tick();
    _backend.Tick(_sdk.Outbox(), dt);
}

void FirebaseService::Drain() { _backend.Drain(_sdk.Outbox()); }

std::vector<engine::QueuedRow> FirebaseService::Received() const { return _backend.Received(); }

void FirebaseService::Setup() {
    if (_isSetUp) return;
    _isSetUp = true;
    _sdk.CheckAndFixDependencies([this](const AppAnalyticsSdk::CheckAnswer& answer) {
        // The answer is captured by value because the SDK passes a reference to its own member,
        // which could change before the hop runs.
        MainThreadHop::Run(this, [answer](FirebaseService& service) { service.HandleCheck(answer); });
    });
}

void FirebaseService::HandleCheck(const AppAnalyticsSdk::CheckAnswer& answer) {
    if (_isReady) return;
    // Error is tested before Status: an answer with just Error set still has the default Status,
    // Available, and would pass as ready.
    if (answer.Error) {
        ELog::LogError(InitFailedMessage);
        return;
    }
    if (answer.Status != AppAnalyticsSdk::DependencyStatus::Available) {
        ELog::LogError(std::string(DependenciesMissingMessage) + std::string(AppAnalyticsSdk::Name(answer.Status)));
        return;
    }
    _sdk.SetAnalyticsCollectionEnabled(true);
    _sdk.SetReportUncaughtExceptionsAsFatal(true);
    // Set before the signal, so a handler of OnReady can already ask for the instance id.
    _isReady = true;
    _sdk.LogEvent("login");
    _onReady.Emit();
}

engine::Task<std::string> FirebaseService::GetAnalyticsInstanceIdAsync() {
    if (!_isReady) return engine::Task<std::string>::FromResult(std::string());
    engine::TaskCompletionSource<std::string> answer;
    _sdk.GetAppInstanceId([this, answer](const std::optional<std::string>& id) mutable {
        MainThreadHop::Run(this, [answer, id](FirebaseService&) mutable { answer.TrySetResult(id.value_or("")); });
    });
    return answer.GetTask();
}

void FirebaseService::SetUserId(const std::string& userId) {
    if (!userId.empty()) _sdk.SetUserId(userId);
}

}  // namespace parlor
