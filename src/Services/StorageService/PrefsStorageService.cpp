/*
 * Adapts the typed storage calls to the engine's preferences store and brings save outcomes
 * together in OnSaveResult, which remembers the last error and decides whether a failure is worth
 * a report. A plain store gives its outcome inside Save; a store with a background writer gives it
 * later, from the writer's thread through the main-thread queue. Reports go to the crash reporter
 * once Init has run and to the log before that.
 */
#include "Services/StorageService/PrefsStorageService.h"

#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/Application.h"
#include "engine/storage/IPreferences.h"

namespace parlor {

PrefsStorageService::PrefsStorageService(std::shared_ptr<engine::IPreferences> preferences)
    : _preferences(std::move(preferences)) {
    if (!_preferences) throw std::invalid_argument("PrefsStorageService: null preferences store");
    _receivesUpdates = false;
    // The shared cell holds the raw this pointer. Queued results lock it only when they run on the
    // main thread, so resetting _self drops those still waiting instead of letting them call a
    // destroyed service.
    _self = std::make_shared<PrefsStorageService*>(this);
    // On the writer's thread: only the queue is touched there.
    _preferences->SetWriteResultHandler([weak = std::weak_ptr<PrefsStorageService*>(_self)](const std::string& error) {
        MainThreadHelper::QueueOnMainThread([weak, error] {
            if (auto self = weak.lock()) (*self)->OnSaveResult(error);
        });
    });
}

// The store is shared and may outlive the service, so the handler is taken out with it.
PrefsStorageService::~PrefsStorageService() { _preferences->SetWriteResultHandler({}); }

void PrefsStorageService::Init(ContextBase& context) {
    _crashlyticsService = &context.GetService<ICrashlyticsService>();
    // A paused game may be killed without warning: what it saved must be on disk first.
    _pauseConnection = engine::Application::PauseChanged().Connect([this](bool paused) {
        if (paused) Flush();
    });
}

void PrefsStorageService::UpdateService(float) { _preferences->HandOverPending(); }

void PrefsStorageService::OnDestroy() {
    _pauseConnection.Disconnect();
    if (!_preferences->WritesInBackground()) return;
    // The queue is not drained again: the last write's outcome is reported here.
    _self.reset();
    // With _self gone, results already queued can no longer arrive, so this return value is
    // reported directly. A plain store needs none of this, because Save reported each outcome
    // itself.
    OnSaveResult(_preferences->Flush());
}

bool PrefsStorageService::Flush() {
    if (!_preferences->WritesInBackground()) return _lastSaveError.empty();
    return _preferences->Flush().empty();
}

bool PrefsStorageService::HasKey(const std::string& key) const { return _preferences->HasKey(key); }
void PrefsStorageService::DeleteKey(const std::string& key) { _preferences->DeleteKey(key); }
void PrefsStorageService::DeleteAll() { _preferences->DeleteAll(); }
bool PrefsStorageService::Save() {
    try {
        _preferences->SaveLater();
    } catch (const std::exception& e) {
        OnSaveResult(e.what());
        return false;
    }
    // A background write has no outcome yet, so the answer is the last reported one: after a
    // failed write, Save keeps returning false until a success has come back through the queue.
    if (_preferences->WritesInBackground()) return _lastSaveError.empty();
    OnSaveResult("");
    return true;
}

void PrefsStorageService::OnSaveResult(const std::string& error) {
    if (error.empty()) {
        _lastSaveError.clear();
        return;
    }
    // Two failures in a row with the text "disk full" give one report; a success between them
    // clears the text, so the second is reported again.
    if (error != _lastSaveError) {
        _lastSaveError = error;
        const std::string message = "The values did not reach the disk (" + error + "); they stay in memory and the next save tries again";
        if (_crashlyticsService)
            _crashlyticsService->LogError(SaveErrorTitle, message, nullptr, false);
        else
            ELog::LogError(std::string("[PrefsStorageService] ") + SaveErrorTitle + ": " + message);
    }
}

void PrefsStorageService::SetIntValue(const std::string& key, std::int32_t value) { _preferences->SetInt(key, value); }
std::int32_t PrefsStorageService::GetIntValue(const std::string& key, std::int32_t defaultValue) const {
    return _preferences->GetInt(key, defaultValue);
}
void PrefsStorageService::SetFloatValue(const std::string& key, float value) { _preferences->SetFloat(key, value); }
float PrefsStorageService::GetFloatValue(const std::string& key, float defaultValue) const {
    return _preferences->GetFloat(key, defaultValue);
}
void PrefsStorageService::SetStringValue(const std::string& key, const std::string& value) { _preferences->SetString(key, value); }
std::string PrefsStorageService::GetStringValue(const std::string& key, const std::string& defaultValue) const {
    return _preferences->GetString(key, defaultValue);
}

void PrefsStorageService::OnDeserializeError(const std::string& key, const std::exception_ptr& error) {
    if (_crashlyticsService)
        _crashlyticsService->LogError(DeserializeErrorTitle, key, error, false);
    else  // used before Init: the problem must still be seen
        ELog::LogError(std::string(DeserializeErrorTitle) + ": " + key + "\n" + ExceptionText(error));
}

}  // namespace parlor
