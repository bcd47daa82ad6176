#pragma once

#include <memory>

namespace parlor {

class ContextBase;
class ICommand;

// Where the level-end popups lead: the shop, the out-of-lives popup and the main menu. The popups
// go through here only, so each way has one place that builds it.
struct LevelPopUpFlow {
    // The shop, with no callback; started, not awaited.
    static void OpenShop(ContextBase& context);
    // The out-of-lives popup as the lose popup asks for it: the one-time infinite-lives gift while
    // it can be claimed, else the lives buy popup. Started, not awaited.
    static void OpenLivesCenterFromLoseScreen(ContextBase& context);
    // Changes to the main menu.
    static std::shared_ptr<ICommand> ChangeToMainMenu();
};

}  // namespace parlor
