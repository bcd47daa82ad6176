/*
 * Holds the part of a presenter that does not depend on its view type: context access, service
 * lookup, showing the view and running commands. ResolveServices comes before ShowView, since it
 * is what hands the view its context.
 */
#include "Ui/Screens/ScreenPresenterBase.h"

#include <exception>

#include "Commands/CommandBase.h"
#include "Commands/ShowErrorPopUpCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

ScreenPresenterBase<void>::ScreenPresenterBase(ContextBase& context) : _context(&context) {}

ContextBase& ScreenPresenterBase<void>::Context() const {
    ContextBase* context = _context.Get();
    if (!context) throw std::logic_error("[ScreenPresenterBase] The presenter has no context");
    return *context;
}

void ScreenPresenterBase<void>::ResolveServices() {
    ContextBase& context = Context();
    _uiManagerService = &context.GetService<IUiManagerService>();
    _hapticsService = &context.GetService<IHapticsService>();
    // The services are looked up first, so a lookup that throws leaves the view without a context.
    if (UiScreen* view = BaseView()) view->SetContext(context);
}

// Events are bound and the content filled before the view shows, so it never appears unconfigured
// or deaf to its buttons.
void ScreenPresenterBase<void>::ShowView(WindowCallbacks callbacks) {
    BindUiEvents();
    ConfigureView();
    if (UiScreen* view = BaseView()) view->Show(std::nullopt, std::move(callbacks));
}

engine::Task<void> ScreenPresenterBase<void>::ExecuteCommandWithErrorHandling(std::shared_ptr<ICommand> command) {
    // Everything this needs after the wait is taken now: the presenter may be gone by then.
    engine::Ref<ContextBase> context = _context;
    std::exception_ptr failure;
    try {
        if (command) co_await command->ExecuteAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    // A null command also ends here, as a success.
    if (!failure) co_return;
    ELog::LogException(failure);
    // Without a living context there is nothing to create the popup with, so the failure is only
    // logged.
    if (ContextBase* alive = context.Get()) {
        try {
            // Creating or starting the popup can throw too; that is caught and logged, so the
            // caller's task does not fail.
            CommandExtensions::StartCommand(CommandBase::Create<ShowErrorPopUpCommand>(*alive));
        } catch (...) {
            ELog::LogException(std::current_exception());
        }
    }
}

}  // namespace parlor
