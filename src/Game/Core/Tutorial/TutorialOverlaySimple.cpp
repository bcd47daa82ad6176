/*
 * Passes on each tap in a fixed order: plain signal, signal with position, then the subclass's
 * ProceedClick.
 */
#include "Game/Core/Tutorial/TutorialOverlaySimple.h"

#include "engine/input/PointerEventData.h"

namespace parlor {

void TutorialOverlaySimple::OnPointerClick(engine::PointerEventData& eventData) {
    _overlayClicked.Emit();
    _overlayClickedAt.Emit(eventData.position);
    ProceedClick(eventData);
}

}  // namespace parlor
