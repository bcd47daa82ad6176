#include "Services/PlayerSettings/PlayerSettingsService.h"

#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/StorageService/IStorageService.h"

namespace parlor {

void PlayerSettingsService::Init(ContextBase& context) {
    _storageService = &context.GetService<IStorageService>();
    _crashlyticsService = &context.GetService<ICrashlyticsService>();
}

bool PlayerSettingsService::Read(const char* key) const {
    if (!_storageService) throw std::logic_error("PlayerSettingsService: used before Init");
    return _storageService->Get<bool>(key, false);
}

void PlayerSettingsService::Write(const char* key, bool value, const engine::Signal<bool>& changed) {
    if (!_storageService) throw std::logic_error("PlayerSettingsService: used before Init");
    // The value it holds already (a missing key reads as false) needs no write.
    if (Read(key) != value) {
        _storageService->Set<bool>(key, value);
        // The switch holds for this run; the next save of the store tries again.
        if (!_storageService->Save()) _crashlyticsService->LogError(SaveErrorTitle, key, nullptr, false);
    }
    changed.Emit(value);
}

}  // namespace parlor
