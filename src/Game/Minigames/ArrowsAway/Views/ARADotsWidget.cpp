/*
 * Builds one circle sprite per distinct cell listed by the grid's arrows and later plays them out
 * as the finish ripple. Setup stores the grid and config as params, OnParamsChanged shifts the
 * container so cell offsets can be counted from the bottom-left cell, and Prepare then creates the
 * sprites. While creating them it also picks the ripple's origin, which RippleDelays turns into
 * start times for AnimateDotsOnFinish. The dot map, keyed by cell index, is shared by these steps,
 * so the ripple has nothing to play until Prepare has run.
 */
#include "Game/Minigames/ArrowsAway/Views/ARADotsWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "Game/Core/Views/SpriteTemplates.h"
#include "Game/Minigames/ArrowsAway/Configs/ARAConfig.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::arrowsaway {

namespace {

// Under the lines.
constexpr int DotOrder = 5;

// Straight-line distance in cells, not steps along the grid: from (2,2) to (5,6) it is 5, so the
// ripple spreads as a circle.
float CellDistance(Vector2Int a, Vector2Int b) {
    const float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// The container is made once and reused by a later Init, while the dot map starts empty each time.
void ARADotsWidget::Init(ContextBase&) {
    _dots.clear();
    if (!_container) _container = GetGameObject().CreateChild("Dots");
}

void ARADotsWidget::Setup(std::shared_ptr<ARAGridModel> grid, const ARAConfig* config) {
    SetParams(std::make_shared<Param>(Param{std::move(grid), config}));
}

// Puts cell (0,0) half a cell inside the grid's corner so that the grid's middle falls on the
// widget. With 5 columns of size 1 the x offset is 0.5 - 2.5 = -2, which brings column 2 to x = 0;
// with 4 columns it is -1.5 and the middle falls between columns 1 and 2.
void ARADotsWidget::OnParamsChanged() {
    const Param* p = Params().get();
    engine::GameObject* container = _container.Get();
    if (!p || !p->Grid || !container) return;
    const float cell = p->Config ? p->Config->CellSize() : 1.0f;
    container->GetTransform().SetLocalPosition(
        {cell / 2 - static_cast<float>(p->Grid->Width) * cell / 2, cell / 2 - static_cast<float>(p->Grid->Height) * cell / 2, 0});
}

engine::Task<void> ARADotsWidget::Prepare() {
    co_await VTWidget::Prepare();
    CreateDots();
}

// Indices run row by row: with a width of 6, index 20 is column 2 of row 3. The floor of 1 keeps a
// zero width from dividing by zero. Params and grid must be set.
Vector2Int ARADotsWidget::CellOf(std::int32_t index) const {
    const std::int32_t width = std::max(1, Params()->Grid->Width);
    return {index % width, index / width};
}

void ARADotsWidget::CreateDots() {
    const Param* p = Params().get();
    engine::GameObject* container = _container.Get();
    if (!p || !p->Grid || !container) return;
    const ARADotViewConfig dotConfig = p->Config ? p->Config->DotConfig() : ARADotViewConfig{};
    // Integer division rounds an even grid's centre down: 6 by 6 gives (2,2). This stays the
    // origin if no arrow holds a cell.
    const Vector2Int centre{(p->Grid->Width - 1) / 2, (p->Grid->Height - 1) / 2};
    _originPos = centre;
    float best = std::numeric_limits<float>::max();
    for (const auto& arrow : p->Grid->Arrows()) {
        if (!arrow) continue;
        for (const std::int32_t index : arrow->Indices) {
            // A cell listed twice gets one dot, and its distance was already weighed the first
            // time.
            if (_dots.contains(index)) continue;
            const Vector2Int cell = CellOf(index);
            const float size = p->Config ? p->Config->CellSize() : 1.0f;
            const engine::Vector3 local{static_cast<float>(cell.x) * size, static_cast<float>(cell.y) * size, 0};
            engine::SpriteRenderer* dot = SpriteTemplates::Add(*container, "Dot", "circle", {1, 1}, dotConfig.DotColor(), local, DotOrder);
            dot->GetGameObject().GetTransform().SetLocalScale({DotBaseScale, DotBaseScale, 1});
            _dots.emplace(index, engine::Ref<engine::SpriteRenderer>(dot));
            const float d = CellDistance(cell, centre);
            // The strict comparison keeps the first of several equally near cells, so the origin
            // depends on the arrows' order.
            if (best > d) {
                _originPos = cell;
                best = d;
            }
        }
    }
}

// The cell offset is added in world units to the container's position, so it matches the dots
// while the widget is unscaled and unrotated. Without a container the result is relative to the
// world origin.
engine::Vector3 ARADotsWidget::GetWorldPosition(Vector2Int cell) const {
    const Param* p = Params().get();
    const float size = p && p->Config ? p->Config->CellSize() : 1.0f;
    const engine::GameObject* container = _container.Get();
    const engine::Vector3 origin = container ? container->GetTransform().Position() : engine::Vector3{};
    return origin + engine::Vector3{static_cast<float>(cell.x) * size, static_cast<float>(cell.y) * size, 0};
}

// A dot 5 cells from the origin at 0.05 seconds per cell starts after 0.25 seconds; the origin
// cell itself, if it holds a dot, starts at 0.
std::map<std::int32_t, float> ARADotsWidget::RippleDelays() const {
    std::map<std::int32_t, float> delays;
    const Param* p = Params().get();
    const float perCell = p && p->Config ? p->Config->DotConfig().DelayPerDistance() : ARADotViewConfig{}.DelayPerDistance();
    for (const auto& [index, dot] : _dots) delays[index] = CellDistance(CellOf(index), _originPos) * perCell;
    return delays;
}

engine::Task<void> ARADotsWidget::AnimateDotsOnFinish() {
    if (_dots.empty()) co_return;
    std::vector<engine::Task<void>> ripples;
    float largest = 0;
    for (const auto& [index, delay] : RippleDelays()) {
        ripples.push_back(AnimateDotRipple(_dots.at(index), delay));
        largest = std::max(largest, delay);
    }
    // The swell lasts as long as the largest delay, so it peaks when the farthest dot begins its
    // own ripple. It is not awaited; the method finishes with the dots.
    engine::Tweens::ScaleLocal(GetGameObject().GetTransform(), SwellScale, largest).SetLink(GetGameObject());
    co_await engine::WhenAll(std::move(ripples));
}

// Takes the reference by value because the coroutine and its tween callbacks outlast the call.
// With a delay of 0.25, 0.2 seconds up and 0.3 down, the dot peaks at 0.45 and has shrunk to
// nothing at 0.75.
engine::Task<void> ARADotsWidget::AnimateDotRipple(engine::Ref<engine::SpriteRenderer> dot, float delay) {
    engine::SpriteRenderer* renderer = dot.Get();
    if (!renderer) co_return;
    const Param* p = Params().get();
    const ARADotViewConfig config = p && p->Config ? p->Config->DotConfig() : ARADotViewConfig{};
    engine::Transform& transform = renderer->GetGameObject().GetTransform();
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(engine::Tweens::ScaleLocal(transform, config.PeakScale(), config.ScaleUpDuration()).SetEase(engine::Ease::OutQuad));
    // Joined to the scale-up just appended, so colour and size change together; it has to come
    // before the scale-down is appended.
    sequence.Join(engine::Tweens::To([dot] { return dot ? dot->GetColor() : engine::Color{}; },
                                     [dot](engine::Color c) {
                                         if (engine::SpriteRenderer* s = dot.Get()) s->SetColor(c);
                                     },
                                     config.DotFinishColor(), config.ScaleUpDuration())
                      .SetEase(engine::Ease::OutQuad));
    sequence.Append(engine::Tweens::ScaleLocal(transform, 0.0f, config.ScaleDownDuration()).SetEase(engine::Ease::InQuad));
    // Put in front after the steps are built, which moves the whole sequence back by the delay.
    sequence.PrependInterval(delay);
    sequence.SetLink(renderer->GetGameObject());
    co_await sequence.AwaitCompletion();
}

}  // namespace parlor::arrowsaway
