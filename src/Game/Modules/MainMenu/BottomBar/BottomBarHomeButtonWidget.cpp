#include "Game/Modules/MainMenu/BottomBar/BottomBarHomeButtonWidget.h"

#include "Contexts/ContextBase.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/UiManagerService/UiScreen.h"
#include "engine/core/GameObject.h"

namespace parlor {

void BottomBarHomeButtonWidget::Init(ContextBase& context) {
    BottomBarButtonWidget::Init(context);
    _uiManagerService = context.TryGetService<IUiManagerService>();
}

void BottomBarHomeButtonWidget::OnTabSelected(bool isSelected) {
    BottomBarButtonWidget::OnTabSelected(isSelected);
    if (!isSelected || !_uiManagerService) return;
    // The menu is itself a window of the stack: only the windows above it go, so the grid stays.
    UiScreen* menu = GetGameObject().GetComponentInParent<UiScreen>(true);
    UiScreen* last = nullptr;
    for (UiScreen* top = _uiManagerService->TopWindow(); top && top != menu && top != last; top = _uiManagerService->TopWindow()) {
        last = top;
        _uiManagerService->CloseWindow(*top);
    }
}

}  // namespace parlor
