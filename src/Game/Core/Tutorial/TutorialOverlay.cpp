/*
 * Keeps the tap callbacks for the holes that a HoleOverlay draws and hit-tests. The HoleOverlay
 * holds the rectangles, this class the callbacks, and the two match by position, so extra holes
 * must be added and cleared through this class. A tap is turned into a hole index, which selects
 * the callback. Without a HoleOverlay, configuring, moving and tapping do nothing.
 */
#include "Game/Core/Tutorial/TutorialOverlay.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void TutorialOverlay::SetImage(engine::HoleOverlay& image) { _image = &image; }

engine::HoleOverlay* TutorialOverlay::Image() const {
    if (_image) return _image.Get();
    // Found on the overlay's own object when not set.
    return GetGameObject().GetComponent<engine::HoleOverlay>();
}

void TutorialOverlay::ConfigureCutout(engine::Vector2 center, engine::Vector2 size, Callback onCutoutClick) {
    engine::HoleOverlay* image = Image();
    if (!image) return;
    // A move still running would drag the new hole towards the old target.
    _tween.Kill();
    _onCutoutClick = std::move(onCutoutClick);
    _entries.clear();
    // No callback goes to the HoleOverlay; ProceedClick runs the one stored here, so a tap is not
    // answered twice.
    image->SetMainHole(center, size, nullptr);
}

void TutorialOverlay::AddCutout(engine::Vector2 center, engine::Vector2 size, Callback onCutoutClick) {
    engine::HoleOverlay* image = Image();
    if (!image) return;
    image->AddHole(center, size, nullptr);
    // Pushed right after AddHole, so the entry's index equals that of the extra hole.
    _entries.push_back({std::move(onCutoutClick)});
}

void TutorialOverlay::AddCutout(const engine::RectTransform& rect, Callback onCutoutClick) {
    engine::HoleOverlay* image = Image();
    if (!image) return;
    // World corners are window pixels, y down: the lower-left one has the larger y.
    auto corners = rect.GetWorldCorners();
    engine::Vector2 lowerLeft{std::min(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
    engine::Vector2 upperRight{std::max(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)};
    const engine::Vector2 c0 = image->ToViewport(lowerLeft);
    const engine::Vector2 c2 = image->ToViewport(upperRight);
    // The lower-left corner stays fixed and the extra size goes right and up: a rectangle from x
    // 0.2 to 0.7 becomes 0.52 wide, with its centre at 0.46 and its right edge at 0.72.
    const engine::Vector2 size{(c2.x - c0.x) * 1.04f, (c2.y - c0.y) * 1.07f};
    AddCutout({c0.x + size.x / 2, c0.y + size.y / 2}, size, std::move(onCutoutClick));
}

void TutorialOverlay::ClearCutouts() {
    _entries.clear();
    if (engine::HoleOverlay* image = Image()) image->ClearHoles();
}

void TutorialOverlay::MoveCutoutTo(engine::Vector2 newCenter, float duration) {
    engine::HoleOverlay* image = Image();
    if (!image) return;
    // Two tweens would otherwise both write the main hole's centre.
    _tween.Kill();
    engine::Ref<engine::HoleOverlay> ref(image);
    // The start value is read from the hole itself, so a move that interrupts another continues
    // from where the hole is.
    _tween = engine::Tweens::To([ref] { return ref ? ref->MainHole().Center() : engine::Vector2{}; },
                                [ref](engine::Vector2 center) {
                                    if (ref) ref->MoveMainHole(center);
                                },
                                newCenter, duration)
                 .SetEase([](float t) {
                     const float u = 1 - t;
                     // Fast at first, then slowing: at half the time, 1 - 0.5^4 = 0.9375 of the
                     // way is done.
                     return 1 - u * u * u * u;  // out-quart
                 })
                 .SetLink(GetGameObject());
}

engine::Rect TutorialOverlay::CurrentCutoutRect() const {
    engine::HoleOverlay* image = Image();
    return image ? image->MainHole() : engine::Rect{};
}

// The index counts extra holes from 0 and leaves out the main hole; a bad index or a missing
// HoleOverlay throws.
engine::Rect TutorialOverlay::CutoutRect(size_t index) const {
    engine::HoleOverlay* image = Image();
    if (!image || index >= _entries.size()) throw std::out_of_range("TutorialOverlay::CutoutRect");
    return image->HoleRect(index);
}

int TutorialOverlay::DrawnCutoutCount() const {
    engine::HoleOverlay* image = Image();
    return image ? static_cast<int>(image->DrawnHoleCount()) : 0;
}

void TutorialOverlay::ProceedClick(engine::PointerEventData& eventData) {
    engine::HoleOverlay* image = Image();
    if (!image) return;
    // The place where the press began decides, not where it was released.
    const int hole = image->HoleAt(image->ToViewport(eventData.pressPosition));
    // The tap fell on the dark area; the click signals have already been raised by then.
    if (hole < 0) return;
    // Copied: the callback may reconfigure the holes.
    Callback callback = hole == 0 ? _onCutoutClick : _entries.at(static_cast<size_t>(hole - 1)).callback;
    if (callback) callback();
}

}  // namespace parlor
