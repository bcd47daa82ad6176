/*
 * Runs a booster confirmation from the service's request to its answer. The service calls a
 * registered function, which creates a Run and awaits its completion source; a board tap or a
 * cancellation completes that source, and the coroutine then cleans up and returns the data. Each
 * Run holds its own handler, status, source and service handle, so it can finish after the widget
 * is gone. Init must come before SetHandlers, which registers nothing without a service.
 */
#include "Game/Core/Boosters/BoosterConfirmationWidgetCore.h"

#include <exception>
#include <utility>

#include "Game/Core/Boosters/IBoosterConfirmationHandler.h"
#include "Game/Core/Boosters/IBoosterHighlightable.h"

namespace parlor {

BoosterConfirmationWidgetCore::ServiceHandle::ServiceHandle(IBoosterConfirmationService& service) : _service(&service) {
    // Only a service that is an engine component can be tracked by a Ref. The flag tells a service
    // that never was one from a component that has been destroyed, since the Ref is empty in both
    // cases.
    if (auto* object = dynamic_cast<engine::Component*>(&service)) {
        _object = object;
        _isObject = true;
    }
}

IBoosterConfirmationService* BoosterConfirmationWidgetCore::ServiceHandle::Get() const {
    // Reads as (not a component, or component still alive) ? service : null.
    return !_isObject || _object ? _service : nullptr;
}

void BoosterConfirmationWidgetCore::Init(IBoosterConfirmationService& service) { _service = ServiceHandle(service); }

void BoosterConfirmationWidgetCore::SetHandlers(std::vector<Handler> handlers) {
    // Must run before the list is replaced, because it takes the configs to unregister from the
    // old handlers.
    UnregisterHandlers();
    _handlers = std::move(handlers);
    IBoosterConfirmationService* service = _service.Get();
    if (!service) return;
    for (const Handler& handler : _handlers) {
        if (!handler) continue;
        // The captured copy keeps the handler alive for as long as the service holds the function.
        service->Register(handler->Config(), [this, handler](std::shared_ptr<const IVTCommandStatus> status) {
            return Confirm(handler, std::move(status));
        });
    }
}

IBoosterConfirmationHandler* BoosterConfirmationWidgetCore::ActiveHandler() const {
    return IsWaitingForConfirmation() ? _activeRun->handler.get() : nullptr;
}

engine::Task<BoosterConfirmationWidgetCore::AdditionalData> BoosterConfirmationWidgetCore::Confirm(
    const Handler& handler, std::shared_ptr<const IVTCommandStatus> status) {
    // One confirmation at a time: an earlier one still waiting answers with no data.
    CancelActive();
    auto run = std::make_shared<Run>();
    run->handler = handler;
    run->status = std::move(status);
    run->service = _service;
    _activeRun = run;
    IBoosterConfirmationService& service = *_service.Get();
    service.ConfirmationStarted();
    // Read after ConfirmationStarted, since the pointer is dereferenced and can be null when no
    // confirmation runs.
    run->source = *service.CompletionSource();
    return RunAsync(std::move(run));
}

engine::Task<BoosterConfirmationWidgetCore::AdditionalData> BoosterConfirmationWidgetCore::RunAsync(std::shared_ptr<Run> run) {
    // A tap during the start already counts: the source exists before the start is awaited.
    try {
        co_await run->handler->ConfirmationStarted(run->status);
    } catch (...) {
        // A failed start still completes the source and cleans up before the error reaches the
        // caller.
        run->source.TrySetCanceled();
        End(*run);
        throw;
    }
    AdditionalData picked;
    try {
        picked = co_await run->source.GetTask();
    } catch (const engine::OperationCanceledException&) {
        picked = nullptr;
    }
    // Ended from outside (disposed, or replaced by the next) while it started: nothing is used.
    const bool endedElsewhere = run->ended;
    End(*run);
    co_return endedElsewhere ? nullptr : picked;
}

void BoosterConfirmationWidgetCore::End(Run& run) {
    if (run.ended) return;
    // Set before the clean-up, so a second call, or one made from within it, does nothing.
    run.ended = true;
    // The HUD's bubble hides on its own; the clean-up does not wait for it.
    Handler handler = run.handler;
    engine::Task<void> ended = handler->ConfirmationEnded();
    // The empty callback exists for its capture: it keeps the handler alive until its own task has
    // finished using it.
    ended.OnCompleted([handler] {});
    ended.Forget();
    // The service's source is this run's, completed by now, unless another confirmation started
    // since: that one's live source is left alone.
    IBoosterConfirmationService* service = run.service.Get();
    if (!service) return;
    if (IBoosterConfirmationService::Source* current = service->CompletionSource(); !current || current->IsCompleted())
        service->ConfirmationFinished();
}

bool BoosterConfirmationWidgetCore::TryProceedWithConfirmation(const IBoosterHighlightable* widget) {
    if (!IsWaitingForConfirmation()) return false;
    // The local copy keeps the run alive even if completing it leads to _activeRun being replaced.
    std::shared_ptr<Run> run = _activeRun;
    if (run->handler->IsValidSelection(widget, run->status.get()))
        run->source.TrySetResult(run->handler->CreateResult(widget->GameItemModel()));
    return true;
}

void BoosterConfirmationWidgetCore::TryCancelConfirmation() {
    IBoosterConfirmationService* service = _service.Get();
    if (!service) return;
    // Only the source is cancelled here; RunAsync wakes from its await and does the clean-up.
    if (IBoosterConfirmationService::Source* source = service->CompletionSource()) source->TrySetCanceled();
}

void BoosterConfirmationWidgetCore::CancelActive() {
    if (!_activeRun) return;
    // Moved out first, so no handler counts as active while this run is being ended.
    std::shared_ptr<Run> run = std::move(_activeRun);
    // Must precede End, which tells the service to finish only when its source is missing or
    // completed.
    run->source.TrySetCanceled();
    End(*run);
}

void BoosterConfirmationWidgetCore::Dispose() {
    CancelActive();
    UnregisterHandlers();
    _handlers.clear();
}

void BoosterConfirmationWidgetCore::UnregisterHandlers() {
    IBoosterConfirmationService* service = _service.Get();
    if (!service) return;
    for (const Handler& handler : _handlers)
        if (handler) service->Unregister(handler->Config());
}

}  // namespace parlor
