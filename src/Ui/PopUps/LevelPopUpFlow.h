#pragma once

#include <memory>

namespace parlor {

class ContextBase;
class ICommand;

// Where the level-end popups lead: the shop and the main menu; a new start, or the out-of-lives
// popup in its place, goes through LevelStartOrLives. The popups go through these only, so each
// way has one place that builds it.
struct LevelPopUpFlow {
    // The shop, with no callback; started, not awaited.
    static void OpenShop(ContextBase& context);
    // Changes to the main menu.
    static std::shared_ptr<ICommand> ChangeToMainMenu();
};

}  // namespace parlor
