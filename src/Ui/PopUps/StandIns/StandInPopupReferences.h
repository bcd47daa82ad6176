#pragma once

#include <memory>

#include "Services/Popup/IPopupHandle.h"
#include "Vantor/VoidType.h"
#include "engine/async/Task.h"

namespace parlor {

class ContextBase;
class GameManagerBase;
class GameMenuScreenPresenter;
struct CommandContext;
struct WinMinigameCommandResult;

using RewardPopupHandle = std::shared_ptr<IPopupHandle<VoidType>>;

// The reward popups not built yet, as the level flow and the menu open them: each opens a stand-in
// on the screen stack; the handle closes when the stand-in has. Opening fails when the screen
// stack refuses the popup.

// Its next button goes on to the next level under the same manager, home goes to the main menu.
struct WinMinigamePopupReference {
    engine::Task<RewardPopupHandle> LoadAndOpen(const WinMinigameCommandResult& result, const CommandContext& winContext,
                                                GameManagerBase& gameManager, GameMenuScreenPresenter* menuPresenter) const;
};

}  // namespace parlor
