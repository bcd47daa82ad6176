/*
 * Draws one slot by switching its fill object on or off and scaling its four parts together. No
 * state is stored: the two queries read it back from the scene objects, so they follow the last
 * SetSlotState.
 */
#include "Ui/Hud/TutorialBundleLevelsProgressionSlotView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace parlor {

void TutorialBundleLevelsProgressionSlotView::SetParts(engine::GameObject* circleShadow, engine::GameObject* circleOutline,
                                                       engine::GameObject* circle, engine::GameObject* slotFill) {
    _circleShadow = circleShadow;
    _circleOutline = circleOutline;
    _circle = circle;
    _slotFill = slotFill;
}

void TutorialBundleLevelsProgressionSlotView::SetSlotState(bool isOn, bool isHighlighted) {
    if (engine::GameObject* fill = _slotFill.Get()) fill->SetActive(isOn);
    const float scale = isHighlighted ? HighlightedScale : 1.0f;
    // The loop takes the addresses of the refs, which avoids copying them, and skips a part that
    // is unset or gone.
    for (const auto* part : {&_circleShadow, &_circleOutline, &_circle, &_slotFill})
        if (engine::GameObject* object = part->Get()) object->GetTransform().SetLocalScale({scale, scale, scale});
}

bool TutorialBundleLevelsProgressionSlotView::IsOn() const {
    const engine::GameObject* fill = _slotFill.Get();
    return fill && fill->ActiveSelf();
}

bool TutorialBundleLevelsProgressionSlotView::IsHighlighted() const {
    const engine::GameObject* circle = _circle.Get();
    // Works because HighlightedScale, 1.2, is above the normal 1.0; a highlight scale of 1 or less
    // would never be reported.
    return circle && circle->GetTransform().LocalScale().x > 1.0f;
}

}  // namespace parlor
