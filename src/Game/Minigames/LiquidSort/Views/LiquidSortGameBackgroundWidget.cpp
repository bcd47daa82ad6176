/*
 * Dresses the view behind the bottles from a list of backdrops. Init settles which camera to fit,
 * and a change of params picks the backdrop for the difficulty and applies it: band sizes and the
 * places of bands and corners follow from that camera's orthographic size and aspect. Positions
 * are taken around the world origin, so they meet the view's edges when the camera is centred
 * there. Renderers that are not set are skipped one by one.
 */
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameBackgroundWidget.h"

#include <memory>
#include <utility>

#include "Game/Core/Camera/CameraManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::liquidsort {

namespace {

void Place(engine::SpriteRenderer& renderer, float x, float y, float depth) {
    renderer.GetTransform().SetPosition({x, y, depth});
}

}  // namespace

engine::Vector2 BoardBackground::GetCornerPosition(CornerDetail::Corner corner, float halfWidth, float halfHeight) const {
    // The inset moves the point inward on both axes: half extents of 4.725 by 8.4 with an inset of
    // 1 put TopLeft at (-3.725, 7.4).
    const float i = _cornerInset;
    switch (corner) {
        case CornerDetail::Corner::TopLeft: return {i - halfWidth, halfHeight - i};
        case CornerDetail::Corner::TopRight: return {halfWidth - i, halfHeight - i};
        case CornerDetail::Corner::BottomLeft: return {i - halfWidth, i - halfHeight};
        case CornerDetail::Corner::BottomRight: return {halfWidth - i, i - halfHeight};
    }
    // Reached only by a value outside the four corners, which lands at the origin.
    return {0, 0};
}

void BoardBackground::Apply(engine::SpriteRenderer* top, engine::SpriteRenderer* top1, engine::SpriteRenderer* bottom,
                            const std::vector<CornerDetail>& cornerDetails, engine::SpriteRenderer* centerDetail,
                            engine::Camera& camera) const {
    // h is half the view's height and h * a half its width, so a horizontal factor of 2 spans the
    // full width and a vertical factor of 0.5 a quarter of the height: for h = 8.4 and a = 0.5625,
    // 9.45 by 4.2.
    const float h = camera.OrthographicSize(), a = CameraManager::Aspect(camera);
    camera.SetBackgroundColor(_cameraColor);
    if (top) {
        top->SetSprite(_top);
        // The depth is read back from the renderer, so the template's layering survives the move.
        Place(*top, 0, h, top->GetTransform().Position().z);
        top->SetSize({h * a * _topHorizontalFactor, h * _topVerticalFactor});
    }
    if (top1) {
        top1->SetSprite(_top1);
        // The second band shares the first one's depth.
        const float depth = top ? top->GetTransform().Position().z : top1->GetTransform().Position().z;
        Place(*top1, 0, h, depth);
        top1->SetSize({h * a * _top1HorizontalFactor, h * _top1VerticalFactor});
    }
    if (bottom) {
        bottom->SetSprite(_bottom);
        Place(*bottom, 0, -h, bottom->GetTransform().Position().z);
        bottom->SetSize({h * a * _bottomHorizontalFactor, h * _bottomVerticalFactor});
    }
    if (centerDetail) {
        centerDetail->SetSprite(_centerSprite);
        centerDetail->SetColor(_centerDetailColor);
        Place(*centerDetail, 0, 0, centerDetail->GetTransform().Position().z);
    }
    for (const CornerDetail& detail : cornerDetails) {
        engine::SpriteRenderer* renderer = detail.Renderer.Get();
        if (!renderer) continue;
        renderer->SetSprite(_cornerSprite);
        renderer->SetColor(_cornerDetailColor);
        const engine::Vector2 at = GetCornerPosition(detail.Anchor, h * a, h);
        Place(*renderer, at.x, at.y, renderer->GetTransform().Position().z);
    }
}

void LiquidSortGameBackgroundWidget::Setup(LevelDifficulty difficulty) {
    auto params = std::make_shared<Param>();
    params->Difficulty = difficulty;
    SetParams(std::move(params));
}

engine::Task<LiquidSortGameBackgroundWidget*> LiquidSortGameBackgroundWidget::InstantiateSetupAsync(
    Prefab<LiquidSortGameBackgroundWidget> prefab, IPrefabFactoryService& factory, engine::Vector3 globalPosition,
    engine::GameObject* parent, LevelDifficulty difficulty) {
    return factory.InstantiateSetupAsync<LiquidSortGameBackgroundWidget>(
        std::move(prefab), globalPosition, parent, [difficulty](LiquidSortGameBackgroundWidget& backdrop) { backdrop.Setup(difficulty); });
}

void LiquidSortGameBackgroundWidget::Init(ContextBase&) {
    if (!_camera) _camera = engine::Camera::Main(GetEngine());
}

void LiquidSortGameBackgroundWidget::OnParamsChanged() {
    if (Params()) ApplyBackgroundForDifficulty(Params()->Difficulty);
}

const BoardBackground* LiquidSortGameBackgroundWidget::ApplyBackgroundForDifficulty(LevelDifficulty difficulty) {
    if (_backgrounds.empty()) return nullptr;
    // Starts from the first entry as the default; when two entries share a difficulty, the earlier
    // one is taken.
    const BoardBackground* chosen = &_backgrounds.front();
    for (const BoardBackground& backdrop : _backgrounds)
        if (backdrop.Difficulty() == difficulty) {
            chosen = &backdrop;
            break;
        }
    // Without a camera nothing is redrawn, yet the chosen backdrop is still returned.
    if (engine::Camera* camera = _camera.Get())
        chosen->Apply(_top.Get(), _top1.Get(), _bottom.Get(), _cornerDetails, _centerDetail.Get(), *camera);
    return chosen;
}

}  // namespace parlor::liquidsort
