#pragma once

#include "Game/Modules/MainMenu/BottomBar/BottomBarPageButtonWidget.h"
#include "Game/Modules/MainMenu/Tabs/ShopPageLayoutWidget.h"

namespace parlor {

// The Shop tab and its page.
class BottomBarShopButtonWidget : public BottomBarPageButtonWidget<ShopPageLayoutWidget> {};

}  // namespace parlor
