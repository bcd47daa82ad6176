/*
 * Animates one muffin cell: its slides along the row, its glow and its trip to the pool.
 * SetCurrent gives the cell its muffin and model first, and the moves then report to that muffin's
 * view at set points of their timelines. Each kind of motion keeps its own tween handle and kills
 * the earlier one when it starts again, so a repeated call takes over from the one before.
 */
#include "Game/Minigames/TableSort/Views/TableSortTrayCellView.h"

#include "Game/Minigames/TableSort/Models/ItemCellModel.h"
#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"
#include "Utilities/SpriteTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::tablesort {

namespace {

engine::Tween FadeTo(engine::SpriteRenderer& glow, float alpha, float seconds) { return SpriteTweens::Fade(glow, alpha, seconds); }

}  // namespace

// Only the fades are killed by hand here; both moves are tied to the game object through SetLink.
void TableSortTrayCellView::OnDestroy() {
    _fadeInTween.Kill();
    _fadeOutTween.Kill();
}

void TableSortTrayCellView::SetCurrent(TableSortItemViewBase* view, std::unique_ptr<ItemCellModel> model) {
    _view = view;
    _model = std::move(model);
    if (engine::SpriteRenderer* glow = _glow.Get()) {
        // The glow takes the muffin's match colour at zero alpha, so it is tinted but unseen until
        // FadeInGlow. A null view gives white.
        engine::Color c = view ? view->ItemMatchTrayColor() : engine::Color::White();
        c.a = 0;
        glow->SetColor(c);
    }
}

void TableSortTrayCellView::PlayTrayMove(engine::Vector3 position, int count) {
    // The old slide goes first, so a cell that is moved again halfway carries on from where it
    // stands.
    _trayMoveTween.Kill();
    engine::Sequence slide = engine::Tweens::Sequence();
    // The time depends on the slots crossed, not on the measured distance: a count of 3 takes 3 ×
    // 4/60 = 0.2 s.
    slide.Append(engine::Tweens::To([this] { return GetTransform().Position(); }, [this](engine::Vector3 p) { GetTransform().SetPosition(p); },
                                    position, static_cast<float>(count) * SlotSeconds)
                     .SetEase(engine::Ease::OutSine));
    slide.AppendCallback([this] {
        if (TableSortItemViewBase* view = _view.Get()) view->PlayTraySlide();
    });
    slide.SetLink(GetGameObject());
    slide.OnComplete([this] { _trayMoveTween = {}; });
    _trayMoveTween = slide;
}

// The tray's merge waits this long before it starts, so a cell still sliding gets to its slot
// first. A 0.2 s slide that has run for 0.15 s gives 0.05 s.
float TableSortTrayCellView::TrayMoveTimeLeft() const {
    return _trayMoveTween.IsActive() ? _trayMoveTween.Duration() - _trayMoveTween.Elapsed() : 0.0f;
}

engine::Tween TableSortTrayCellView::FadeInGlow() {
    engine::SpriteRenderer* glow = _glow.Get();
    if (!glow) return {};
    _fadeInTween.Kill();
    // The cell template leaves the glow object inactive, so it is switched on before the fade.
    glow->GetGameObject().SetActive(true);
    engine::Color c = glow->GetColor();
    c.a = 0;
    glow->SetColor(c);
    _fadeInTween = FadeTo(*glow, 1, GlowSeconds);
    return _fadeInTween;
}

engine::Tween TableSortTrayCellView::FadeOutGlow() {
    engine::SpriteRenderer* glow = _glow.Get();
    if (!glow) return {};
    _fadeOutTween.Kill();
    _fadeOutTween = FadeTo(*glow, 0, GlowSeconds);
    return _fadeOutTween;
}

// Rests five frames, then crosses and changes height in an order set by the direction. From x = 0
// to x = 3 that is 5 + 12 + 4 = 21 frames, or 0.35 s.
void TableSortTrayCellView::PlayPoolMove(engine::Vector3 target) {
    StopPoolMove();
    engine::Transform& transform = GetTransform();
    const engine::Vector3 start = transform.Position();
    const auto state = [this](InteractionState s) {
        return [this, s] {
            if (TableSortItemViewBase* v = _view.Get()) v->ProceedInteraction(s);
        };
    };
    // Takes four frames whatever the height, and re-reads x and z at each step so that this leg
    // changes y alone.
    const auto vertical = [&transform, target] {
        return engine::Tweens::To([&transform] { return transform.Position().y; },
                                  [&transform](float y) {
                                      engine::Vector3 p = transform.Position();
                                      transform.SetPosition({p.x, y, p.z});
                                  },
                                  target.y, SlotSeconds)
            .SetEase(engine::Ease::OutSine);
    };
    // Takes four frames for each unit of x, and puts the cell at the target's z from its first
    // step.
    const auto horizontal = [&transform, target, start] {
        return engine::Tweens::To([&transform] { return transform.Position().x; },
                                  [&transform, z = target.z](float x) {
                                      engine::Vector3 p = transform.Position();
                                      transform.SetPosition({x, p.y, z});
                                  },
                                  target.x, std::abs(target.x - start.x) * SlotSeconds)
            .SetEase(engine::Ease::OutSine);
    };
    engine::Sequence move = engine::Tweens::Sequence();
    move.AppendCallback(state(InteractionState::Start));
    move.AppendInterval(5 / 60.0f);
    // Going right, the cell crosses first and changes height last; going left, the other way
    // round. MovingAboveTray is sent just before the vertical leg in all three cases.
    if (target.x == start.x) {
        move.AppendCallback(state(InteractionState::MovingAboveTray));
        move.Append(vertical());
    } else if (target.x > start.x) {
        move.Append(horizontal());
        move.AppendCallback(state(InteractionState::MovingAboveTray));
        move.Append(vertical());
    } else {
        move.AppendCallback(state(InteractionState::MovingAboveTray));
        move.Append(vertical());
        move.Append(horizontal());
    }
    move.AppendCallback(state(InteractionState::End));
    move.SetLink(GetGameObject());
    move.OnComplete([this] { _extraPoolMoveTween = {}; });
    _extraPoolMoveTween = move;
}

void TableSortTrayCellView::StopPoolMove() { _extraPoolMoveTween.Kill(); }

}  // namespace parlor::tablesort
