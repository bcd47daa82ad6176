#include "Services/AdjustService/AdjustService.h"

#include "Contexts/ContextBase.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Guid.h"
#include "Utilities/SimulatedAnswer.h"
#include "engine/async/Awaitables.h"

namespace parlor {

void AdjustService::Init(ContextBase& context) { _storageService = context.TryGetService<IStorageService>(); }

void AdjustService::Setup() {
    if (_isStarted) return;
    _adid = _storageService ? _storageService->Get<std::string>(AdidKey, "") : std::string();
    if (_adid.empty()) {
        _adid = Guid::NewGuid().ToString('N');
        if (_storageService) _storageService->Set<std::string>(AdidKey, _adid);
    }
    _isStarted = true;
}

engine::Task<std::string> AdjustService::GetAdidAsync() { return AnswerWhenStarted(true); }
engine::Task<std::string> AdjustService::GetGoogleAdIdAsync() { return AnswerWhenStarted(false); }
engine::Task<std::string> AdjustService::GetIdfvAsync() { return engine::Task<std::string>::FromResult(std::string()); }
engine::Task<std::string> AdjustService::GetIdfaAsync() { return engine::Task<std::string>::FromResult(std::string()); }

engine::Task<std::string> AdjustService::AnswerWhenStarted(bool adid) {
    co_await engine::WaitUntil([this] { return _isStarted; });
    co_await SimulatedAnswer::Wait(_answerDelay);
    co_return adid ? _adid : std::string();
}

}  // namespace parlor
