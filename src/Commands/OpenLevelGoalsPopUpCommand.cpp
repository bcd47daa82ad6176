/*
 * Shows the level's goals and then hands over to the follow-up command. A successful open leads
 * through one frame of grace, a per-frame poll of the presenter and an awaited close; a refused
 * open is logged and skips all of that. Both paths meet at the same final await.
 */
#include "Commands/OpenLevelGoalsPopUpCommand.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "Commands/CloseTopWindowCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/UiManagerExtensions.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/LevelGoalsPopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"

namespace parlor {

engine::Task<void> OpenLevelGoalsPopUpCommand::ExecuteCommandAsync() {
    ContextBase* context = Context();
    // Copied into the coroutine frame, so the follow-up runs after the waits without reading a
    // member.
    std::shared_ptr<ICommand> cmd = _cmd;
    if (!context) throw std::logic_error("[OpenLevelGoalsPopUpCommand] The context is gone");
    auto presenter = std::make_shared<LevelGoalsPopUpPresenter>(*context, _gameType);
    if (!UiManagerExtensions::TryOpenScreen(UiManagerService(), ScreenIds::LevelGoalsPopUp, presenter)) {
        ELog::LogError(std::string("[OpenLevelGoalsPopUpCommand] ") + ScreenIds::LevelGoalsPopUp + " did not open: the level starts");
    } else {
        engine::Task<void> skipped = presenter->SkipAnimationTask();
        // Its show starts in the frame after the open.
        co_await engine::NextFrame();
        while (presenter->IsViewAnimating() && !skipped.IsCompleted()) co_await engine::NextFrame();
        // The command's own share of the presenter is dropped before the close begins.
        presenter.reset();
        auto close = CommandBase::Create<CloseTopWindowCommand>(true);
        co_await close->ExecuteAsync();
    }
    if (cmd) co_await cmd->ExecuteAsync();
}

}  // namespace parlor
