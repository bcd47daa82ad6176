/*
 * Places the view's bubble, fills in its text and switches on at most one arrow, then completes at
 * once. Setup must come first, as it supplies the view; without a view, showing and undoing do
 * nothing. Disposal hides the bubble and both arrows again.
 */
#include "Game/Core/Tutorial/Steps/InfoBoxTutorialStep.h"

#include "Game/Core/Tutorial/TutorialView.h"
#include "Utilities/Serialization/FieldJsonError.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void InfoBoxTutorialStep::OnAfterDeserialize() const {
    const auto value = static_cast<std::int32_t>(_boxArrowDirection);
    // An enum with a fixed underlying type can hold any number of that type, so the range is
    // checked by hand: 2 passes, 3 is refused.
    if (value < 0 || value > static_cast<std::int32_t>(BoxArrowDirection::Down))
        throw FieldJsonError("_boxArrowDirection", std::to_string(value) + " is out of range (0 to 2)");
}

void InfoBoxTutorialStep::Setup(ContextBase&, TutorialView& view) { _view = &view; }

engine::Task<void> InfoBoxTutorialStep::DoStep() {
    if (TutorialView* view = _view.Get()) {
        if (engine::GameObject* bubble = view->Bubble()) {
            bubble->SetActive(true);
            if (auto* rect = bubble->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({_bubblePositionFromCenter.x, _bubblePositionFromCenter.y});
        }
        if (engine::Text* text = view->BubbleText()) text->SetText(_infoText);
        // Both arrows are set every time, so one left on by an earlier box goes off; None switches
        // off both.
        if (engine::GameObject* down = view->BubbleDownArrow()) down->SetActive(_boxArrowDirection == BoxArrowDirection::Down);
        if (engine::GameObject* up = view->BubbleUpArrow()) up->SetActive(_boxArrowDirection == BoxArrowDirection::Up);
    }
    return engine::Task<void>::CompletedTask();
}

void InfoBoxTutorialStep::DisposeInternal() {
    // Each part of the view may be missing on its own, so each is checked separately.
    TutorialView* view = _view.Get();
    if (!view) return;
    if (engine::GameObject* bubble = view->Bubble()) bubble->SetActive(false);
    if (engine::GameObject* down = view->BubbleDownArrow()) down->SetActive(false);
    if (engine::GameObject* up = view->BubbleUpArrow()) up->SetActive(false);
}

}  // namespace parlor
