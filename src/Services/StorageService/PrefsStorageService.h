#pragma once

#include <memory>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/StorageService/IStorageService.h"

namespace engine {
class IPreferences;
}

namespace parlor {

class ICrashlyticsService;

// Key-value storage over the engine's preferences store. Keeps no state of its own: every Get
// asks the store, every JSON read parses again. Values reach disk on Save.
class PrefsStorageService final : public VTService<IStorageService> {
public:
    static constexpr const char* DeserializeErrorTitle = "StorageDeserializeError";
    static constexpr const char* SaveErrorTitle = "StorageSaveFailed";

    // std::invalid_argument for a null store.
    explicit PrefsStorageService(std::shared_ptr<engine::IPreferences> preferences);

    // Resolves the crash reporter.
    void Init(ContextBase& context) override;
    void Activate() override {}

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // A failure is reported as SaveErrorTitle when it differs from the last one reported, so a
    // full disk is not reported at every chain; a success clears it.
    bool Save() override;

protected:
    void SetIntValue(const std::string& key, std::int32_t value) override;
    std::int32_t GetIntValue(const std::string& key, std::int32_t defaultValue) const override;
    void SetFloatValue(const std::string& key, float value) override;
    float GetFloatValue(const std::string& key, float defaultValue) const override;
    void SetStringValue(const std::string& key, const std::string& value) override;
    std::string GetStringValue(const std::string& key, const std::string& defaultValue) const override;
    // "StorageDeserializeError" to the crash reporter, with the key as message.
    void OnDeserializeError(const std::string& key, const std::exception_ptr& error) override;

private:
    std::shared_ptr<engine::IPreferences> _preferences;
    ICrashlyticsService* _crashlyticsService = nullptr;
    std::string _lastSaveError;
};

}  // namespace parlor
