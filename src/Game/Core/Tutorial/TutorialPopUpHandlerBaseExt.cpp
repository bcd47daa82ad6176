#include "Game/Core/Tutorial/TutorialPopUpHandlerBaseExt.h"

#include <functional>

#include "Commands/ShowGameItemTutorialPopUpCommand.h"
#include "Game/Core/Tutorial/ITutorialWidget.h"

namespace parlor {

engine::Task<void> TutorialPopUpHandlerBaseExt::Proceed() {
    TutorialPopUpItemConfigScriptable::Ptr config;
    ContextBase* context = Widget.Context();
    if (!Widget.GetDataForTutorial(_tutorialType, config) || !context) co_return;
    // Named, not a temporary of the await: such temporaries are not destroyed reliably.
    std::function<void()> onClosed = [this, alive = std::weak_ptr<bool>(_alive)] {
        if (!alive.expired()) Widget.OnPassedTutorial(*this);
    };
    co_await ShowGameItemTutorialPopUpCommand::ShowUntilClosed(*context, std::move(config), std::move(onClosed));
}

}  // namespace parlor
