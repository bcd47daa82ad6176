#include "Game/Core/Tutorial/TutorialOverlaySimple.h"

namespace parlor {

void TutorialOverlaySimple::OnPointerClick(engine::PointerEventData& eventData) {
    _overlayClicked.Emit();
    ProceedClick(eventData);
}

}  // namespace parlor
