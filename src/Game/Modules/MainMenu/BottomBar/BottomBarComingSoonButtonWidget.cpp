#include "Game/Modules/MainMenu/BottomBar/BottomBarComingSoonButtonWidget.h"

#include "Ui/Components/BlimpTextManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void BottomBarComingSoonButtonWidget::OnButtonClicked() {
    BlimpTextManager::SpawnBlimpOnScreen(*GetGameObject().EnsureRectTransform(), ComingSoonText);
}

}  // namespace parlor
