/*
 * A tap only floats a note, bypassing the base's tab switch.
 */
#include "Game/Modules/MainMenu/BottomBar/BottomBarComingSoonButtonWidget.h"

namespace parlor {

void BottomBarComingSoonButtonWidget::OnButtonClicked() { FloatNote(ComingSoonText); }

}  // namespace parlor
