/*
 * Sizes the glass to a rod and shows or hides it, at once or through a tween sequence. Init has to
 * run first, as it sets the size and the sorting order and leaves the glass hidden. Enable then
 * replaces whatever animation is still running and returns how long the new one takes.
 */
#include "Game/Minigames/ColumnSort/Views/GlassView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsort {

void GlassView::Init(float rodHeight, int sortingOrder) {
    engine::Vector3 p = GetTransform().LocalPosition();
    // The view sits at the glass's top edge and the sprite hangs below it. For a rod height of 2
    // and an offset of 0.1, the view is at 2.1 and the 2.1-high sprite is centred 1.05 lower,
    // covering 0 to 2.1.
    GetTransform().SetLocalPosition({p.x, glassOffsetOy + rodHeight, p.z});
    if (engine::SpriteRenderer* glass = glassSprite.Get()) {
        float height = rodHeight + glassOffsetOy;
        glass->GetTransform().SetLocalPosition({0, -height / 2, 0});
        glass->SetSize({glass->Size().x, height});
    }
    // Must be set before the layers are configured, because GetLayerOrder returns this field.
    _sortingOrder = sortingOrder;
    ConfigureLayerOrder(0);
    Enable(false, false, 0);
}

bool GlassView::IsShown() const {
    const engine::SpriteRenderer* glass = glassSprite.Get();
    return glass && glass->GetGameObject().ActiveInHierarchy();
}

void GlassView::Show(bool shown) {
    if (engine::GameObject* p = particles.Get()) p->SetActive(shown);
    if (engine::SpriteRenderer* glass = glassSprite.Get()) glass->GetGameObject().SetActive(shown);
}

float GlassView::Enable(bool isEnabled, bool animated, float delay) {
    // Without this, a delayed show still waiting could bring the glass back after it was hidden.
    _animation.Kill();
    engine::SpriteRenderer* glass = glassSprite.Get();
    if (!isEnabled || !animated || !glass) {
        Show(isEnabled);
        if (glass) {
            // Restores the alpha and scale that an interrupted animation may have left halfway.
            engine::Color c = glass->GetColor();
            glass->SetColor({c.r, c.g, c.b, shownAlpha});
            glass->GetTransform().SetLocalScale({1, 1, 1});
        }
        return 0;
    }
    engine::Transform& glassTransform = glass->GetTransform();
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.AppendCallback([this, glass] {
        Show(true);
        engine::Color c = glass->GetColor();
        glass->SetColor({c.r, c.g, c.b, 0});
    });
    sequence.Append(engine::Tweens::Float(0, shownAlpha, FadeTime, [glass](float a) {
                        engine::Color c = glass->GetColor();
                        glass->SetColor({c.r, c.g, c.b, a});
                    }).SetEase(engine::Ease::InOutCubic));
    auto ox = completeCurveOx ? completeCurveOx : engine::EaseFunction([](float t) { return t; });
    auto oy = completeCurveOy ? completeCurveOy : engine::EaseFunction([](float t) { return t; });
    // With the default straight curves, k = 1 gives a scale of 1.03 by 0.97.
    sequence.Insert(SquashStart, engine::Tweens::Float(0, 1, SquashTime, [&glassTransform, ox, oy](float k) {
                                     glassTransform.SetLocalScale({1 + 0.03f * ox(k), 1 - 0.03f * oy(k), 1});
                                 }).SetEase(engine::Ease::Linear));
    sequence.AppendInterval(Rest);
    // Added last, so it shifts the whole sequence and SquashStart still counts from the start of
    // the fade.
    if (delay > 0) sequence.PrependInterval(delay);
    sequence.SetLink(GetGameObject());
    _animation = sequence;
    // The fade ends before the squash does, so it adds nothing: a delay of 0.5 gives 0.5 + 14/60 +
    // 1, about 1.73 s.
    return std::max(0.0f, delay) + SquashStart + SquashTime + Rest;
}

}  // namespace parlor::columnsort
