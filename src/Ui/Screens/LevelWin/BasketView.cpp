/*
 * Drives the basket on the win overlays: its cells take one game's sprite, a count decides how
 * many are visible, and tweens animate an incoming item and the basket's pulse. Configure and
 * ConfigureForAmount set the starting state. FlyToAnimation then reveals the flying item, moves it
 * to the target point and ends by raising the count, so the landed item appears in its slot.
 */
#include "Ui/Screens/LevelWin/BasketView.h"

#include "Ui/Screens/LevelWin/BasketItemView.h"
#include "Utilities/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

using engine::Ease;

void BasketView::SetViews(const Views& views) {
    _particles = views.Particles;
    _toPoint = views.ToPoint;
    _flyItemContainer = views.FlyItemContainer;
    _flyItem = views.FlyItem;
    _items.assign(views.Items.begin(), views.Items.end());
    _itemSprites = views.ItemSprites;
}

void BasketView::Configure(MiniGameType miniGameType) {
    const auto index = static_cast<size_t>(miniGameType);
    // A game with no sprite in the list leaves the slots and the flying item with their former
    // picture.
    if (index < _itemSprites.size()) {
        for (auto& item : _items)
            if (item) item->SetSprite(_itemSprites[index]);
        if (_flyItem) _flyItem->SetSprite(_itemSprites[index]);
    }
    if (_flyItemContainer) _flyItemContainer->GetGameObject().SetActive(false);
}

void BasketView::ConfigureForAmount(int count) {
    // A count of zero or less hides every slot, and one above the number of slots shows them all.
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i]) _items[i]->GetGameObject().SetActive(static_cast<int>(i) < count);
}

int BasketView::ShownItems() const {
    int shown = 0;
    for (const auto& item : _items)
        if (item && item->GetGameObject().ActiveSelf()) ++shown;
    return shown;
}

void BasketView::EnableParticles(bool on) {
    if (_particles) _particles->SetActive(on);
}

engine::Tween BasketView::ScaleAndBack() {
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(UiTweens::Scale(GetTransform(), engine::Vector3::One() * 1.1f, 5 / 60.0f));
    sequence.Append(UiTweens::Scale(GetTransform(), engine::Vector3::One(), 5 / 60.0f));
    sequence.SetLink(GetGameObject());
    return sequence;
}

engine::Tween BasketView::FlyToAnimation(int completed) {
    engine::Sequence sequence = engine::Tweens::Sequence();
    engine::RectTransform* container = _flyItemContainer.Get();
    engine::RectTransform* target = _toPoint.Get();
    BasketItemView* item = _flyItem.Get();
    if (container && target && item) {
        engine::Transform& itemTransform = item->GetTransform();
        sequence.AppendCallback([container, &itemTransform] {
            container->GetGameObject().SetActive(true);
            itemTransform.SetLocalScale(engine::Vector3::One());
            container->SetLocalRotation(-6);
        });
        // The item grows for 7/60 s while the container's tilt takes 28/60 s; the flight is
        // appended after the longer of the two.
        sequence.Append(UiTweens::Scale(itemTransform, engine::Vector3::One() * 3, 7 / 60.0f).SetEase(Ease::OutSine));
        sequence.Join(UiTweens::Rotation(*container, 8, 28 / 60.0f).SetEase(Ease::InOutSine));
        // The flight to the basket, all at once.
        const engine::Vector2 to = target->AnchoredPosition();
        sequence.Append(UiTweens::AnchorPosY(*container, to.y, 17 / 60.0f).SetEase(Ease::InQuad));
        sequence.Join(UiTweens::Scale(itemTransform, engine::Vector3::One() * 1.24f, 9 / 60.0f).SetEase(Ease::InSine));
        sequence.Join(UiTweens::AnchorPosX(*container, to.x, 17 / 60.0f).SetEase(Ease::OutQuad));
        sequence.Join(UiTweens::Rotation(*container, 50, 8 / 60.0f).SetEase(Ease::InOutSine));
        // Starts at 37/60 s, just after the swing to 50 ends (28 + 8 = 36), so the two rotations
        // don't compete; it ends at 46/60 s, one step after the flight.
        sequence.Insert((28 + 9) / 60.0f, UiTweens::Rotation(*container, 1.9f, 9 / 60.0f).SetEase(Ease::InOutSine));
    }
    // Added even when the flight's parts are absent, so the slots still reach the final count.
    sequence.AppendCallback([this, container, completed] {
        if (container) container->GetGameObject().SetActive(false);
        ConfigureForAmount(completed);
    });
    sequence.SetLink(GetGameObject());
    return sequence;
}

}  // namespace parlor
