/*
 * Opens a tutorial pop-up with two kinds of completion: ExecuteAsync ends once it is open,
 * ShowUntilClosed once its button has closed it. The second wraps the first and learns of the
 * close through a completion source captured in the callback. The lifetime of that source carries
 * meaning, because the wait is cancelled when its last holder goes without setting a result. The
 * releases ahead of the wait are therefore part of the logic.
 */
#include "Commands/ShowGameItemTutorialPopUpCommand.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "Commands/ActionCommand.h"
#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CommandBase.h"
#include "Commands/CompositeCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/UiManagerExtensions.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/GameItemTutorialPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace parlor {

ShowGameItemTutorialPopUpCommand::ShowGameItemTutorialPopUpCommand(ContextBase& context,
                                                                   TutorialPopUpItemConfigScriptable::Ptr cfg,
                                                                   std::function<void()> callback)
    : _context(&context), _cfg(std::move(cfg)), _callback(std::move(callback)) {}

engine::Task<void> ShowGameItemTutorialPopUpCommand::ExecuteAsync() {
    ContextBase* context = _context.Get();
    if (!context) throw std::runtime_error("[ShowGameItemTutorialPopUpCommand] The context is gone");
    // Tested before the open, since the failure message below reads the config.
    if (!_cfg) throw std::invalid_argument("[ShowGameItemTutorialPopUpCommand] No pop-up config");
    IUiManagerService* screens = &context->GetService<IUiManagerService>();
    // Waiting for the close, which faults when nothing closes: the tutorial goes on only once the
    // pop-up is really gone.
    auto button = std::make_shared<CompositeCommand>(std::vector<std::shared_ptr<ICommand>>{
        CommandBase::Create<CloseTopWindowCommand>(true), std::make_shared<ActionCommand>(_callback)});
    if (!UiManagerExtensions::TryOpenScreen(*screens, ScreenIds::GameItemTutorialPopUp,
                                            std::make_shared<GameItemTutorialPresenter>(*context, std::move(button), _cfg)))
        throw std::runtime_error(std::string("[ShowGameItemTutorialPopUpCommand] ") + ScreenIds::GameItemTutorialPopUp +
                                 " did not open for " + _cfg->TutorialType());
    // Makes the function a coroutine, so the exceptions thrown above surface where the task is
    // awaited and not at the call.
    co_return;
}

engine::Task<void> ShowGameItemTutorialPopUpCommand::ShowUntilClosed(ContextBase& context,
                                                                     TutorialPopUpItemConfigScriptable::Ptr cfg,
                                                                     std::function<void()> onClosed) {
    engine::TaskCompletionSource<void> done;
    // Taken while the local source still belongs to this wait; it is replaced below.
    engine::Task<void> whenDone = done.GetTask();
    // Only the pop-up's button holds the completion, so a pop-up taken down unclosed cancels.
    auto command = std::make_shared<ShowGameItemTutorialPopUpCommand>(
        context, std::move(cfg), [onClosed = std::move(onClosed), done]() mutable {
            // Runs before the completion, so the effects of `onClosed` are in place when the
            // waiter goes on.
            if (onClosed) onClosed();
            done.TrySetResult();
        });
    // Gives up this frame's share of the completion; the one captured in the callback remains.
    done = {};
    try {
        co_await command->ExecuteAsync();
    } catch (const engine::OperationCanceledException&) {
        // This clause stands first so that a cancellation reaches the awaiter and is not logged as
        // a failed open.
        throw;
    } catch (const std::exception& error) {
        ELog::LogError(error.what());
        // Without a pop-up no button could complete the wait, so it is not entered.
        co_return;
    }
    // The command keeps a copy of the callback, and with it the completion. Held through the wait,
    // it would leave the wait pending after the pop-up was taken down without its button.
    command.reset();
    co_await whenDone;
}

}  // namespace parlor
