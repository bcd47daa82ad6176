#include "Ui/Components/Inventory/FlyingCoinsView.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace parlor {

void FlyingCoinsView::SetViews(engine::Text* text, engine::GameObject* particles) {
    _text = text;
    _particles = particles;
}

void FlyingCoinsView::SetCoinsText(std::int32_t count) {
    if (engine::Text* text = _text.Get()) text->SetText("+" + std::to_string(count));
}

void FlyingCoinsView::EnableView(bool isEnabled) { GetGameObject().SetActive(isEnabled); }

void FlyingCoinsView::SetTextAlpha(float alpha) {
    if (engine::Text* text = _text.Get()) {
        engine::Color color = text->GetColor();
        color.a = alpha;
        text->SetColor(color);
    }
}

engine::Tween FlyingCoinsView::AnimateCounter(std::int32_t from, std::int32_t to) {
    auto shown = std::make_shared<std::optional<std::int32_t>>();
    engine::Tween tween = engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to), CountSeconds, [this, shown](float value) {
        const auto number = static_cast<std::int32_t>(std::lround(value));
        if (*shown == number) return;
        *shown = number;
        SetCoinsText(number);
    });
    tween.SetLink(GetGameObject());
    return tween;
}

void FlyingCoinsView::EnableText(bool isEnabled) {
    engine::Text* text = _text.Get();
    if (!text) return;
    engine::GameObject& label = text->GetGameObject();
    engine::Tweens::KillTweensOf(label);
    const float fadeSeconds = FadeInFrames / 60.0f;
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (isEnabled) {
        label.SetActive(true);
        SetTextAlpha(0);
        sequence.Append(engine::Tweens::Float(0, 1, fadeSeconds, [this](float a) { SetTextAlpha(a); }));
        sequence.Join(AnimateCounter(1, _coinsCount));
        engine::Transform& transform = label.GetTransform();
        engine::Vector3 end = transform.LocalPosition();
        end.y += RiseUnits;
        sequence.Join(engine::Tweens::MoveLocal(transform, end, RiseSeconds).SetEase(engine::Ease::InOutSine));
        engine::Sequence pop = engine::Tweens::Sequence();
        pop.Append(engine::Tweens::ScaleLocal(transform, 1.15f, 0.1f).SetEase(engine::Ease::InOutSine));
        pop.Append(engine::Tweens::ScaleLocal(transform, 1.0f, 0.2f).SetEase(engine::Ease::InOutSine));
        sequence.Join(pop);
    } else {
        engine::Ref<engine::GameObject> labelRef(&label);
        sequence.Append(engine::Tweens::Float(text->GetColor().a, 0, fadeSeconds, [this](float a) { SetTextAlpha(a); }));
        sequence.AppendCallback([labelRef] {
            if (engine::GameObject* object = labelRef.Get()) object->SetActive(false);
        });
    }
    sequence.SetLink(GetGameObject());
}

}  // namespace parlor
