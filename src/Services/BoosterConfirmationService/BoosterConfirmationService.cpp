#include "Services/BoosterConfirmationService/BoosterConfirmationService.h"

#include <algorithm>
#include <typeinfo>

#include "Game/Modules/Booster/BoosterConfig.h"

namespace parlor {

BoosterConfirmationService::Key BoosterConfirmationService::KeyOf(const BoosterConfig& config) {
    return {std::type_index(typeid(config)), config.Id()};
}

engine::Task<BoosterConfirmationService::AdditionalData> BoosterConfirmationService::ConfirmBoosterAsync(
    const BoosterConfig& paramsBoosterConfig, std::shared_ptr<const IVTCommandStatus> status) {
    Key key = KeyOf(paramsBoosterConfig);
    auto it = std::find_if(_handlers.begin(), _handlers.end(), [&](const Entry& e) { return e.key == key; });
    if (it == _handlers.end() || !it->handler) return engine::Task<AdditionalData>::FromResult(nullptr);
    // The handler may unregister itself while it runs; its captures must outlive its task.
    auto handler = std::make_shared<Handler>(it->handler);
    engine::Task<AdditionalData> task = (*handler)(std::move(status));
    task.OnCompleted([handler] {});
    return task;
}

void BoosterConfirmationService::Register(const BoosterConfig& boosterConfig, Handler handler) {
    Unregister(boosterConfig);
    _handlers.push_back({KeyOf(boosterConfig), std::move(handler)});
}

void BoosterConfirmationService::Unregister(const BoosterConfig& boosterConfig) {
    Key key = KeyOf(boosterConfig);
    std::erase_if(_handlers, [&](const Entry& e) { return e.key == key; });
}

void BoosterConfirmationService::ConfirmationStarted() {
    // The earlier waiter is cancelled before the new source exists: it resumes at once with no
    // data, and its ConfirmationFinished cannot drop the new confirmation.
    CancelRunning();
    _completionSource.emplace();
}

void BoosterConfirmationService::CancelRunning() {
    if (!_completionSource) return;
    Source running = *_completionSource;
    _completionSource.reset();
    running.TrySetCanceled();
}

}  // namespace parlor
