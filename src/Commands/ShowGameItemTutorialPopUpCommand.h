#pragma once

#include <functional>
#include <memory>

#include "Commands/ICommand.h"
#include "Game/Core/Tutorial/TutorialPopUpItemConfigScriptable.h"
#include "engine/core/Ref.h"

namespace parlor {

class ContextBase;

// Opens the game-item tutorial pop-up for one item's config on the screen stack of `context`.
// The pop-up's button closes the top window, waits until it has closed, then runs the callback.
class ShowGameItemTutorialPopUpCommand final : public ICommand {
public:
    ShowGameItemTutorialPopUpCommand(ContextBase& context, TutorialPopUpItemConfigScriptable::Ptr cfg,
                                     std::function<void()> callback);

    bool CanExecute() override { return true; }
    // Completes once the pop-up is open; fails when the screen stack refused to open it.
    engine::Task<void> ExecuteAsync() override;

    // Opens the pop-up and completes after the player closed it and `onClosed` ran. A pop-up
    // that could not open is logged and completes at once without `onClosed`; one taken down
    // without its button cancels the wait.
    static engine::Task<void> ShowUntilClosed(ContextBase& context, TutorialPopUpItemConfigScriptable::Ptr cfg,
                                              std::function<void()> onClosed);

private:
    engine::Ref<ContextBase> _context;
    TutorialPopUpItemConfigScriptable::Ptr _cfg;
    std::function<void()> _callback;
};

}  // namespace parlor
