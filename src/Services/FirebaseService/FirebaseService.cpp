#include "Services/FirebaseService/FirebaseService.h"

#include "Contexts/ContextBase.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Guid.h"
#include "Utilities/SimulatedAnswer.h"
#include "engine/async/Awaitables.h"

namespace parlor {

void FirebaseService::Init(ContextBase& context) { _storageService = context.TryGetService<IStorageService>(); }

void FirebaseService::Setup() {
    if (_isReady) return;
    _instanceId = _storageService ? _storageService->Get<std::string>(InstanceIdKey, "") : std::string();
    if (_instanceId.empty()) {
        _instanceId = Guid::NewGuid().ToString('N');
        if (_storageService) _storageService->Set<std::string>(InstanceIdKey, _instanceId);
    }
    _isReady = true;
    _onReady.Emit();
}

engine::Task<std::string> FirebaseService::GetAnalyticsInstanceIdAsync() { return AnswerWhenReady(); }

engine::Task<std::string> FirebaseService::AnswerWhenReady() {
    co_await engine::WaitUntil([this] { return _isReady; });
    co_await SimulatedAnswer::Wait(_answerDelay);
    co_return _instanceId;
}

}  // namespace parlor
