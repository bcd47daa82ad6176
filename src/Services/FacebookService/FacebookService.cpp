#include "Services/FacebookService/FacebookService.h"

#include "Utilities/SimulatedAnswer.h"

namespace parlor {

engine::Task<void> FacebookService::Setup(bool isAuthorized) {
    _isTrackingAuthorized = isAuthorized;
    if (!_isInitialized) {
        co_await SimulatedAnswer::Wait(_answerDelay);
        _isInitialized = true;
    }
    ++_activations;
}

}  // namespace parlor
