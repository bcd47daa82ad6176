#include "Services/Satori/SatoriService.h"

#include "Contexts/ContextBase.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Guid.h"
#include "Utilities/SimulatedAnswer.h"

namespace parlor {

void SatoriService::Init(ContextBase& context) { _storageService = context.TryGetService<IStorageService>(); }

void SatoriService::Connect() {
    if (_isConnected) return;
    if (_storageService && _storageService->Get<std::string>(PlayerIdStorageKey, "").empty())
        _storageService->Set<std::string>(PlayerIdStorageKey, Guid::NewGuid().ToString('D'));
    _isConnected = true;
}

engine::Task<std::map<std::string, std::string>> SatoriService::GetUserExperimentsAsync() {
    if (!_isConnected) return engine::Task<std::map<std::string, std::string>>::FromResult({});
    return SimulatedAnswer::After(_answerDelay, _experiments);
}

engine::Task<std::optional<std::vector<SatoriLiveEvent>>> SatoriService::GetLiveEventsAsync() {
    using Answer = std::optional<std::vector<SatoriLiveEvent>>;
    if (!_isConnected) return engine::Task<Answer>::FromResult(std::nullopt);
    return SimulatedAnswer::After<Answer>(_answerDelay, _liveEvents);
}

engine::Task<RemoteConfigsData> SatoriService::FetchFlagsAsync() { return SimulatedAnswer::After(_answerDelay, _flags); }

}  // namespace parlor
