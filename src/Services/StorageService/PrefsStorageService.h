#pragma once

#include <memory>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "engine/core/Signal.h"
#include "Services/StorageService/IStorageService.h"

namespace engine {
class IPreferences;
}

namespace parlor {

class ICrashlyticsService;

// Key-value storage over the engine's preferences store. Keeps no state of its own: every Get
// asks the store, every JSON read parses again. Values reach disk after Save: at once with a
// plain store; with a store that writes in the background, the saves of a frame are handed to
// its writer as one snapshot at the frame's update, and a pause or the service's end waits until
// that is on disk. A background write's failure comes back through the main-thread queue and is
// reported like one made here.
class PrefsStorageService final : public VTService<IStorageService> {
public:
    static constexpr const char* DeserializeErrorTitle = "StorageDeserializeError";
    static constexpr const char* SaveErrorTitle = "StorageSaveFailed";

    // std::invalid_argument for a null store.
    explicit PrefsStorageService(std::shared_ptr<engine::IPreferences> preferences);
    ~PrefsStorageService() override;

    // Resolves the crash reporter.
    void Init(ContextBase& context) override;
    void Activate() override {}
    // Hands this frame's saves to the store's writer.
    void UpdateService(float dt) override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // A failure is reported as SaveErrorTitle when it differs from the last one reported, so a
    // full disk is not reported at every chain; a success clears it. With a background writer
    // it only marks the values, and yields false while the last write reported failed.
    bool Save() override;
    // Blocks until every save so far is on disk; false when the write failed, which reaches the
    // report through the main-thread queue like any background write.
    bool Flush();

protected:
    void SetIntValue(const std::string& key, std::int32_t value) override;
    std::int32_t GetIntValue(const std::string& key, std::int32_t defaultValue) const override;
    void SetFloatValue(const std::string& key, float value) override;
    float GetFloatValue(const std::string& key, float defaultValue) const override;
    void SetStringValue(const std::string& key, const std::string& value) override;
    std::string GetStringValue(const std::string& key, const std::string& defaultValue) const override;
    // "StorageDeserializeError" to the crash reporter, with the key as message.
    void OnDeserializeError(const std::string& key, const std::exception_ptr& error) override;

    void OnDestroy() override;

private:
    void OnSaveResult(const std::string& error);

    std::shared_ptr<engine::IPreferences> _preferences;
    // Queued write results hold it weakly: the ones arriving after the service went are dropped.
    std::shared_ptr<PrefsStorageService*> _self;
    engine::Connection _pauseConnection;
    ICrashlyticsService* _crashlyticsService = nullptr;
    std::string _lastSaveError;
};

}  // namespace parlor
