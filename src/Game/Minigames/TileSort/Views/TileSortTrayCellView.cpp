/*
 * Drives one tray cell: slides it between slots, fades its glow and lets its tile go. SetCurrent
 * comes first, as it links the tile and tints the glow that the fades then show. At most one slide
 * is tracked, in _trayMoveTween, which TrayMoveTimeLeft reads and DetachView stops.
 */
#include "Game/Minigames/TileSort/Views/TileSortTrayCellView.h"

#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Utilities/SpriteTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::tilesort {

namespace {

engine::Tween FadeGlow(engine::SpriteRenderer* glow, float alpha, float duration) { return SpriteTweens::Fade(*glow, alpha, duration); }

}  // namespace

void TileSortTrayCellView::SetCurrent(TileSortBoardItemView& view) {
    _view = &view;
    if (engine::SpriteRenderer* glow = _glow.Get()) {
        engine::Color c = view.ItemMatchTrayColor();
        // Starts fully transparent, so the tile's colour shows only once FadeInGlow runs.
        c.a = 0;
        glow->SetColor(c);
    }
}

engine::Tween TileSortTrayCellView::PlayTrayMove(engine::Vector3 position, int count) {
    // A new slide starts from wherever the old one had got to; two at once would both write the
    // position. Two slots take 0.2 seconds.
    _trayMoveTween.Kill();
    engine::Transform* t = &GetTransform();
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(engine::Tweens::To([t] { return t->Position(); }, [t](engine::Vector3 p) { t->SetPosition(p); }, position,
                                       static_cast<float>(count) * SlotSlideDuration)
                        .SetEase(engine::Ease::OutSine));
    sequence.AppendCallback([this] {
        if (TileSortBoardItemView* view = _view.Get()) view->PlayTraySlide();
    });
    // The callbacks hold raw pointers to this cell, so the slide is tied to the cell's object.
    sequence.OnComplete([this] { _trayMoveTween = {}; }).SetLink(GetGameObject());
    _trayMoveTween = sequence;
    return sequence;
}

engine::Tween TileSortTrayCellView::FadeInGlow() {
    engine::SpriteRenderer* glow = _glow.Get();
    if (!glow) return {};
    glow->GetGameObject().SetActive(true);
    return FadeGlow(glow, 1, GlowFadeDuration);
}

engine::Tween TileSortTrayCellView::FadeOutGlow() {
    engine::SpriteRenderer* glow = _glow.Get();
    return glow ? FadeGlow(glow, 0, GlowFadeDuration) : engine::Tween{};
}

void TileSortTrayCellView::DetachView() {
    _trayMoveTween.Kill();
    engine::Tweens::KillTweensOf(GetGameObject());
    if (TileSortBoardItemView* view = _view.Get()) {
        view->TryKillMoveAnimation();
        // Unparented while _view still points to it, so the tile no longer follows the cell.
        view->GetGameObject().SetParent(nullptr, true);
    }
    _view = nullptr;
}

float TileSortTrayCellView::TrayMoveTimeLeft() const {
    return _trayMoveTween.IsActive() ? _trayMoveTween.Duration() - _trayMoveTween.Elapsed() : 0.0f;
}

}  // namespace parlor::tilesort
