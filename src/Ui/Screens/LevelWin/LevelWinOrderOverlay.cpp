/*
 * Presents a finished order: the filled basket flies in with title, button, particles and a
 * looping-free control path for its glow sound, which is held by a reference until stopped.
 * Configure fills the basket, Show activates the overlay and starts everything, and Disappear
 * shrinks the parts again. Disappear neither deactivates the overlay nor stops the glow; that
 * happens when the overlay is disabled or the stop method is called.
 */
#include "Ui/Screens/LevelWin/LevelWinOrderOverlay.h"

#include "Services/AudioService/IGlobalAudio.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Ui/Screens/LevelWin/BasketView.h"
#include "Utilities/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

using engine::Ease;

void LevelWinOrderOverlay::SetViews(const Views& views) {
    _particles = views.Particles;
    _basket = views.Basket;
    _basketFlyFrom = views.BasketFlyFrom;
}

void LevelWinOrderOverlay::Configure(MiniGameType miniGameType, int completed, int total, int nextLevelIndex) {
    LevelWinOverlayBase::Configure(miniGameType, completed, total, nextLevelIndex);
    if (_basket) {
        // The basket gets the full count at once, since no single item flies into it here.
        _basket->Configure(miniGameType);
        _basket->ConfigureForAmount(completed);
    }
}

void LevelWinOrderOverlay::Show() {
    GetGameObject().SetActive(true);
    // Ends a glow left from an earlier Show before its reference is overwritten; otherwise nothing
    // here could stop that sound.
    StopGameEndLevelShineSfx();
    if (IGlobalAudio* audio = GlobalAudio()) _endLevelShineSfxEmitter = audio->PlayGlowSfx();

    engine::Sequence sequence = engine::Tweens::Sequence();
    if (engine::Tween title = CreateTitleScale(9 / 60.0f); title.IsActive()) sequence.Insert(0, title);
    if (engine::Tween basket = BasketAnimation(); basket.IsActive()) sequence.Insert(0, basket);
    if (engine::Tween button = ButtonAnimation(); button.IsActive()) sequence.Insert(5 / 60.0f, button);
    sequence.InsertCallback(3 / 60.0f, [this] {
        if (_basket) _basket->EnableParticles(true);
        if (_particles) _particles->SetActive(true);
    });
    sequence.SetLink(GetGameObject());
}

engine::Tween LevelWinOrderOverlay::BasketAnimation() {
    BasketView* basket = _basket.Get();
    // The flight moves an anchored position, so a basket whose transform is not a RectTransform
    // gets no entrance and keeps its place.
    auto* rect = basket ? dynamic_cast<engine::RectTransform*>(&basket->GetTransform()) : nullptr;
    if (!rect) return {};
    const engine::Vector2 from = _basketFlyFrom ? _basketFlyFrom->AnchoredPosition() : engine::Vector2{};
    // Placed while the sequence is being built, not when it plays. With no start point the basket
    // begins at the origin, its destination, and only the scaling is visible.
    rect->SetAnchoredPosition(from);
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(UiTweens::ScaleFromTo(*rect, engine::Vector3::One() * 0.1f, engine::Vector3::One(), 16 / 60.0f).SetEase(Ease::OutBack));
    sequence.Join(UiTweens::AnchorPosY(*rect, 0, 16 / 60.0f).SetEase(Ease::OutQuad));
    // Sideways motion ends at 11/60 s and vertical motion at 16/60 s, which bends the path; the
    // haptic follows once the basket has landed.
    sequence.Join(UiTweens::AnchorPosX(*rect, 0, 11 / 60.0f).SetEase(Ease::OutSine));
    sequence.AppendCallback([this] {
        if (IHapticsService* haptics = Haptics()) haptics->PlayHaptic(HapticEffect::OrderCompleted);
    });
    return sequence;
}

engine::Tween LevelWinOrderOverlay::ButtonAnimation() {
    UiButton* button = _btn.Get();
    if (!button) return {};
    engine::GameObject* object = &button->GetGameObject();
    // Hidden until its tween starts, because Show delays that tween by 5/60 s and the button would
    // otherwise be visible beforehand.
    object->SetActive(false);
    return UiTweens::ScaleFromTo(button->GetTransform(), engine::Vector3::One() * 0.7f, engine::Vector3::One(), 11 / 60.0f)
        .SetEase(Ease::OutBack)
        .OnStart([object] { object->SetActive(true); });
}

engine::Tween LevelWinOrderOverlay::Disappear() {
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (engine::Tween title = CreateTitleScaleDown(13 / 60.0f); title.IsActive()) sequence.Insert(0, title);
    sequence.InsertCallback(8 / 60.0f, [this] {
        if (_basket) _basket->EnableParticles(false);
        if (_particles) _particles->SetActive(false);
    });
    // The basket shrinks from 8/60 to 15/60 s, starting as the particles go off; the button runs
    // from 6/60 to 17/60 s and finishes last.
    if (_basket) sequence.Insert(8 / 60.0f, ScaleDown(_basket->GetTransform(), 7 / 60.0f));
    if (_btn) sequence.Insert(6 / 60.0f, ScaleDown(_btn->GetTransform(), 11 / 60.0f));
    sequence.SetLink(GetGameObject());
    return sequence;
}

void LevelWinOrderOverlay::StopGameEndLevelShineSfx() {
    // The member is emptied before Stop is called, so IsGlowPlaying is already false by then and a
    // repeated call does nothing.
    engine::Ref<PooledEmitter> emitter = std::move(_endLevelShineSfxEmitter);
    _endLevelShineSfxEmitter = {};
    if (PooledEmitter* glow = emitter.Get()) glow->Stop();
}

}  // namespace parlor
