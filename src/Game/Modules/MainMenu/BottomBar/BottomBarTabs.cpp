/*
 * Turns a tab into its fixed name, which BottomBarWidget appends to "MainMenu" for its screen ids,
 * so Shop gives "MainMenuShop".
 */
#include "Game/Modules/MainMenu/BottomBar/BottomBarTabs.h"

namespace parlor {

std::string BottomBarTabName(BottomBarTabs tab) {
    switch (tab) {
        case BottomBarTabs::Main: return "Main";
        case BottomBarTabs::Shop: return "Shop";
        case BottomBarTabs::DailyGoals: return "DailyGoals";
        case BottomBarTabs::StarGallery: return "StarGallery";
        case BottomBarTabs::ComingSoon: return "ComingSoon";
    }
    return {};
}

}  // namespace parlor
