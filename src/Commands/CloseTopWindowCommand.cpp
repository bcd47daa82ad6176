#include "Commands/CloseTopWindowCommand.h"

#include <functional>
#include <memory>
#include <stdexcept>

#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/UiManagerService/UiScreen.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Ref.h"

namespace parlor {

namespace {

engine::Task<void> CloseAndWait(IUiManagerService& screens) {
    UiScreen* top = screens.TopWindow();
    if (!top) throw std::logic_error("[CloseTopWindowCommand] No window is open to close");
    const engine::Ref<UiScreen> window(top);
    // A window refuses to close while it animates: wait for its show to end.
    if (top->IsAnimating()) {
        // Built outside the awaited expression: the compiler mishandles captures of temporaries there.
        std::function<bool()> shown = [window] { return !window || !window->IsAnimating(); };
        co_await engine::WaitUntil(std::move(shown));
    }
    // Closed or covered meanwhile by someone else: the window meant is no longer the top one.
    if (!window || screens.TopWindow() != window.Get()) co_return;

    engine::TaskCompletionSource<> closed;
    WindowCallbacks callbacks;
    callbacks.OnEnd = [closed]() mutable { closed.TrySetResult(); };
    callbacks.OnError = [closed]() mutable {
        closed.TrySetException(std::make_exception_ptr(std::logic_error("[CloseTopWindowCommand] The top window refused to close")));
    };
    screens.CloseTopWindow(std::nullopt, std::move(callbacks));
    co_await closed.GetTask();
}

}  // namespace

engine::Task<void> CloseTopWindowCommand::ExecuteCommandAsync() {
    if (!_waitToClose) {
        UiManagerService().CloseTopWindow(std::nullopt, {});
        return engine::Task<void>::CompletedTask();
    }
    return CloseAndWait(UiManagerService());
}

}  // namespace parlor
