#include "Services/StorageService/PrefsStorageService.h"

#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"
#include "engine/storage/IPreferences.h"

namespace parlor {

PrefsStorageService::PrefsStorageService(std::shared_ptr<engine::IPreferences> preferences)
    : _preferences(std::move(preferences)) {
    if (!_preferences) throw std::invalid_argument("PrefsStorageService: null preferences store");
    _receivesUpdates = false;
}

void PrefsStorageService::Init(ContextBase& context) { _crashlyticsService = &context.GetService<ICrashlyticsService>(); }

bool PrefsStorageService::HasKey(const std::string& key) const { return _preferences->HasKey(key); }
void PrefsStorageService::DeleteKey(const std::string& key) { _preferences->DeleteKey(key); }
void PrefsStorageService::DeleteAll() { _preferences->DeleteAll(); }
bool PrefsStorageService::Save() {
    std::string error;
    try {
        _preferences->Save();
        _lastSaveError.clear();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (error != _lastSaveError) {
        _lastSaveError = error;
        const std::string message = "The values did not reach the disk (" + error + "); they stay in memory and the next save tries again";
        if (_crashlyticsService)
            _crashlyticsService->LogError(SaveErrorTitle, message, nullptr, false);
        else
            ELog::LogError(std::string("[PrefsStorageService] ") + SaveErrorTitle + ": " + message);
    }
    return false;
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
