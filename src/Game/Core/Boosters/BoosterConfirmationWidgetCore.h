#pragma once

#include <memory>
#include <vector>

#include "Services/BoosterConfirmationService/IBoosterConfirmationService.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace parlor {

class IBoosterConfirmationHandler;
class IBoosterHighlightable;
class IVTCommandStatus;

// What a game's confirmation widget does, apart from the widget: registers one handler per
// targeted booster with the confirmation service and runs the confirmation the service starts,
// turning the right tap into the booster's data. A confirmation ends exactly once (picked,
// cancelled, replaced by the next, or disposed with the widget), and its end always hides the
// highlight, releases the HUD's lock and lets the service drop its source.
class BoosterConfirmationWidgetCore {
public:
    using Handler = std::shared_ptr<IBoosterConfirmationHandler>;
    using AdditionalData = IBoosterConfirmationService::AdditionalData;

    BoosterConfirmationWidgetCore() = default;
    BoosterConfirmationWidgetCore(const BoosterConfirmationWidgetCore&) = delete;
    BoosterConfirmationWidgetCore& operator=(const BoosterConfirmationWidgetCore&) = delete;

    void Init(IBoosterConfirmationService& service);
    // Unregisters the earlier handlers' boosters, then registers these; a later registration for
    // a booster replaces an earlier one.
    void SetHandlers(std::vector<Handler> handlers);
    const std::vector<Handler>& Handlers() const { return _handlers; }

    bool IsWaitingForConfirmation() const { return _activeRun && !_activeRun->ended; }
    IBoosterConfirmationHandler* ActiveHandler() const;
    // A tap on a board item: true while a confirmation waits, whether or not the item is eligible,
    // so the board does nothing else with it; an eligible item completes the confirmation.
    bool TryProceedWithConfirmation(const IBoosterHighlightable* widget);
    // Cancels the service's running confirmation, if any.
    void TryCancelConfirmation();
    // Cancels and ends a running confirmation at once (its caller gets no data), then
    // unregisters the handlers, whose functions point at this core.
    void Dispose();

private:
    // The service, read as null once its object is gone: when the engine shuts down with a level
    // open, the global services may go before the level's widgets.
    class ServiceHandle {
    public:
        ServiceHandle() = default;
        explicit ServiceHandle(IBoosterConfirmationService& service);
        IBoosterConfirmationService* Get() const;

    private:
        IBoosterConfirmationService* _service = nullptr;
        engine::Ref<engine::Component> _object;
        bool _isObject = false;
    };

    struct Run {
        Handler handler;
        std::shared_ptr<const IVTCommandStatus> status;
        ServiceHandle service;
        IBoosterConfirmationService::Source source;
        bool ended = false;
    };

    engine::Task<AdditionalData> Confirm(const Handler& handler, std::shared_ptr<const IVTCommandStatus> status);
    // Not tied to the widget's life: a confirmation whose widget went still ends and answers.
    static engine::Task<AdditionalData> RunAsync(std::shared_ptr<Run> run);
    static void End(Run& run);
    void CancelActive();
    void UnregisterHandlers();

    ServiceHandle _service;
    std::vector<Handler> _handlers;
    std::shared_ptr<Run> _activeRun;
};

}  // namespace parlor
