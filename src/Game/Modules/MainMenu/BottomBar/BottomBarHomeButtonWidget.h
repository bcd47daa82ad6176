#pragma once

#include "Game/Modules/MainMenu/BottomBar/BottomBarButtonWidget.h"

namespace parlor {

class IUiManagerService;

// The Main tab: the grid has no page of its own, so selecting it closes the windows over the
// menu, which uncovers the grid.
class BottomBarHomeButtonWidget : public BottomBarButtonWidget {
protected:
    void Init(ContextBase& context) override;
    void OnTabSelected(bool isSelected) override;

private:
    IUiManagerService* _uiManagerService = nullptr;
};

}  // namespace parlor
