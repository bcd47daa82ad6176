/*
 * Pops a mark in with a two-step scale sequence and hides it again on reset. The sequence in _anim
 * also serves as the guard against starting a second pop.
 */
#include "Ui/Hud/AttemptItemView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace parlor {

namespace {
constexpr float StepSeconds = 1.0f / 6.0f;
}

void AttemptItemView::SetParts(engine::GameObject* placeholder, engine::GameObject* item) {
    _placeholder = placeholder;
    _item = item;
}

void AttemptItemView::Reset() {
    _anim.Kill();
    _anim = {};
    // The scale is left where the pop stopped, since AnimateUsed sets it to zero before the next
    // one.
    if (engine::GameObject* item = _item.Get()) item->SetActive(false);
}

void AttemptItemView::AnimateUsed() {
    if (_anim.IsActive()) return;
    engine::GameObject* item = _item.Get();
    if (!item) return;
    item->SetActive(true);
    engine::Transform& transform = item->GetTransform();
    transform.SetLocalScale({0, 0, 1});
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(engine::Tweens::ScaleLocal(transform, 1.2f, StepSeconds));
    sequence.Append(engine::Tweens::ScaleLocal(transform, 1.0f, StepSeconds));
    sequence.SetEase(engine::Ease::InOutCubic);
    sequence.SetLink(*item);
    // The sequence is linked to the item and not to this view, so the callback checks that the
    // view still exists.
    sequence.OnComplete([self = engine::Ref<AttemptItemView>(this)] {
        if (AttemptItemView* alive = self.Get()) alive->_anim = {};
    });
    _anim = sequence;
}

}  // namespace parlor
