#include "Game/Core/Tutorial/TutorialPopUpHandlerBase.h"

#include <functional>

#include "Commands/ShowGameItemTutorialPopUpCommand.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"

namespace parlor {

engine::Task<void> TutorialPopUpHandlerBase::Proceed() {
    TutorialPopUpItemConfigScriptable::Ptr config;
    ContextBase* context = Manager.Context();
    if (!Manager.GetDataForTutorial(_tutorialType, config) || !context) co_return;
    // Named, not a temporary of the await: such temporaries are not destroyed reliably.
    std::function<void()> onClosed = [this, alive = std::weak_ptr<bool>(_alive)] {
        if (!alive.expired()) Manager.OnPassedTutorial(*this);
    };
    co_await ShowGameItemTutorialPopUpCommand::ShowUntilClosed(*context, std::move(config), std::move(onClosed));
}

}  // namespace parlor
