#include "Commands/ShowGameItemTutorialPopUpCommand.h"

#include <stdexcept>
#include <utility>

#include "Commands/AsyncCommand.h"
#include "Contexts/ContextBase.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/GameItemTutorialPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace parlor {

namespace {

// Parameters by value: the pop-up's presenter, which holds the button's command, is disposed by
// the close this waits for.
engine::Task<void> CloseTopWindowThenRun(IUiManagerService* screens, std::function<void()> callback) {
    engine::TaskCompletionSource<void> closed;
    engine::Task<void> whenClosed = closed.GetTask();
    auto refused = std::make_shared<bool>(false);
    WindowCallbacks callbacks;
    callbacks.OnEnd = [closed]() mutable { closed.TrySetResult(); };
    callbacks.OnError = [closed, refused]() mutable {
        *refused = true;
        closed.TrySetResult();
    };
    closed = {};  // a close whose callbacks are dropped cancels rather than hangs
    screens->CloseTopWindow(std::nullopt, std::move(callbacks));
    co_await whenClosed;
    // Still open: the tutorial goes on only once the pop-up is really gone.
    if (*refused) co_return;
    if (callback) callback();
}

}  // namespace

ShowGameItemTutorialPopUpCommand::ShowGameItemTutorialPopUpCommand(ContextBase& context,
                                                                   TutorialPopUpItemConfigScriptable::Ptr cfg,
                                                                   std::function<void()> callback)
    : _context(&context), _cfg(std::move(cfg)), _callback(std::move(callback)) {}

engine::Task<void> ShowGameItemTutorialPopUpCommand::ExecuteAsync() {
    ContextBase* context = _context.Get();
    if (!context) throw std::runtime_error("[ShowGameItemTutorialPopUpCommand] The context is gone");
    if (!_cfg) throw std::invalid_argument("[ShowGameItemTutorialPopUpCommand] No pop-up config");
    IUiManagerService* screens = &context->GetService<IUiManagerService>();
    auto button = std::make_shared<AsyncCommand>(
        [screens, callback = _callback] { return CloseTopWindowThenRun(screens, callback); });
    auto refused = std::make_shared<bool>(false);
    WindowCallbacks callbacks;
    callbacks.OnError = [refused] { *refused = true; };
    screens->OpenScreen(ScreenIds::GameItemTutorialPopUp,
                        std::make_shared<GameItemTutorialPresenter>(*context, std::move(button), _cfg), std::move(callbacks));
    if (*refused)
        throw std::runtime_error(std::string("[ShowGameItemTutorialPopUpCommand] ") + ScreenIds::GameItemTutorialPopUp +
                                 " did not open for " + _cfg->TutorialType());
    co_return;
}

engine::Task<void> ShowGameItemTutorialPopUpCommand::ShowUntilClosed(ContextBase& context,
                                                                     TutorialPopUpItemConfigScriptable::Ptr cfg,
                                                                     std::function<void()> onClosed) {
    engine::TaskCompletionSource<void> done;
    engine::Task<void> whenDone = done.GetTask();
    // Only the pop-up's button holds the completion, so a pop-up taken down unclosed cancels.
    auto command = std::make_shared<ShowGameItemTutorialPopUpCommand>(
        context, std::move(cfg), [onClosed = std::move(onClosed), done]() mutable {
            if (onClosed) onClosed();
            done.TrySetResult();
        });
    done = {};
    try {
        co_await command->ExecuteAsync();
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        ELog::LogError(error.what());
        co_return;
    }
    command.reset();
    co_await whenDone;
}

}  // namespace parlor
