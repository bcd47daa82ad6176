/*
 * Carries the part of a command that does not depend on its parameter types: service lookup, the
 * test for a reusable status, the one-shot listener and the bracket around an execution. The typed
 * Execute first asks for the listener phase, then checks the status, registers its listener if it
 * has one, and hands the effect over as a callback. Init has to run before these steps, because
 * they work through the service pointers it stores.
 */
#include "Framework/Vantor/Commands/VTCommand.h"

#include <stdexcept>
#include <typeindex>

#include "Contexts/ContextBase.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CommandService/CommandContext.h"
#include "Services/CommandService/CommandService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/DateService/IDateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

void VTCommand<>::Init(ContextBase& context) {
    _commandService = &context.GetService<CommandService>();
    _crashlyticsService = &context.GetService<ICrashlyticsService>();
    _dateService = &context.GetService<IDateService>();
    _analyticsService = &context.GetService<IAnalyticsService>();
    // May come back null, unlike the services above; that matters only once a container is created
    // or destroyed, where RequireContainerService throws.
    _containerService = context.TryGetService<IModelContainerService>();
}

IModelContainerService& VTCommand<>::RequireContainerService() const {
    if (!_containerService)
        throw std::logic_error(TypeName(typeid(*this)) + ": no model-container service to keep containers in");
    return *_containerService;
}

void VTCommand<>::CreateContainer(std::shared_ptr<VTModelContainer> container) {
    RequireContainerService().SetContainer(std::move(container));
}

void VTCommand<>::DestroyContainer(std::type_index containerType) { RequireContainerService().DestroyContainer(containerType); }

void VTCommand<>::RequireInit() const {
    if (!_commandService || !_dateService)
        throw std::logic_error(TypeName(typeid(*this)) + ": not initialised; get commands through their extensions");
}

VTTimestamp::DateTime VTCommand<>::StatusClockNow() const {
    RequireInit();
    return _dateService->UtcNow();
}

// Reuse needs a cached status, no forced check, an evaluation stamp not older than the current
// generation, and time left. A status stamped at generation 7 is stale once the service reports 8;
// with an ExpireTime of 12:00 it is stale at exactly 12:00.
bool VTCommand<>::IsCachedStatusValid(VTTimestamp::DateTime now, bool forceCheck, const Status* cached) const {
    if (!cached || forceCheck) return false;
    if (_lastCheckedCommandGeneration < _commandService->CurrentCommandGeneration()) return false;
    return !cached->ExpireTime || now < cached->ExpireTime->ToDateTime();
}

void VTCommand<>::MarkEvaluated() { _lastCheckedCommandGeneration = _commandService->CurrentCommandGeneration(); }

void VTCommand<>::LogCanExecuteError(const std::exception_ptr& error) const {
    ELog::LogError("Error CanExecute method: " + ExceptionText(error));
}

// RequireInit runs first, so Execute on an uninitialised command throws here before QueueExecution
// uses the service pointer.
bool VTCommand<>::IsInListenerPhase() const {
    RequireInit();
    return _commandService->IsExecutingCommand();
}

void VTCommand<>::QueueExecution(std::function<void()> action) { _commandService->QueueCommand(*this, std::move(action)); }

std::uint64_t VTCommand<>::RegisterOneShotListener(ResultListener listener) {
    CommandService* service = _commandService;
    const std::type_index type = typeid(*this);
    // The id exists only after RegisterOneShot returns, yet the callback needs it to unregister
    // itself; both share this box, filled by the assignment below.
    auto id = std::make_shared<std::uint64_t>(0);
    auto logError = [](const std::exception_ptr& error) {
        ELog::LogError("Error in command listener: " + ExceptionText(error));
    };
    *id = service->RegisterOneShot(type, [this, service, type, id, logError, listener = std::move(listener)](
                                             const Result& received, const CommandContext& context) {
        try {
            // Unregistering comes before the call, so a listener that throws has already been
            // removed.
            service->UnregisterCommand(type, *id);
            listener(received, context);
        } catch (...) {
            logError(std::current_exception());
        }
        // Stands outside the try block, so Executed is raised even when the listener threw.
        // Nothing else raises it: an execution without a listener registers no callback that
        // would.
        Executed.Emit(logError, received, context);
    });
    return *id;
}

// An id of 0 means Execute had no listener. The result is the same object that executeInternal
// fills, so it is complete when handed to OnCommandExecuted.
void VTCommand<>::RunExecution(std::uint64_t oneShotListener, std::shared_ptr<const Result> result,
                               const std::function<void()>& executeInternal) {
    _commandService->StartExecutingCommand(*this);
    try {
        executeInternal();
    } catch (...) {
        // The id goes along because the listener was registered before the effect ran.
        _commandService->AbortExecutingCommand(*this, oneShotListener);
        throw;
    }
    _commandService->OnCommandExecuted(*this, std::move(result));
}

}  // namespace parlor
