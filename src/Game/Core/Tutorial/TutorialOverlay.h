#pragma once

#include <functional>
#include <vector>

#include "Game/Core/Tutorial/TutorialOverlaySimple.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"

namespace engine {
class HoleOverlay;
class RectTransform;
}  // namespace engine

namespace parlor {

// The tutorial's darkening layer with click-through holes: one main hole and a list of extra
// holes, each with its own tap callback. Holes are in viewport units (0 to 1 across the overlay,
// origin bottom left). The drawing and the hit areas are the engine's HoleOverlay on the same
// object, so a hole is tapped exactly where it is drawn, also while it moves.
class TutorialOverlay : public TutorialOverlaySimple {
public:
    static constexpr int MaxCutouts = 8;
    using Callback = std::function<void()>;

    // The HoleOverlay that draws the holes; its own hole callbacks stay empty.
    void SetImage(engine::HoleOverlay& image);

    // The main hole; every extra hole goes.
    void ConfigureCutout(engine::Vector2 center, engine::Vector2 size, Callback onCutoutClick);
    void AddCutout(engine::Vector2 center, engine::Vector2 size, Callback onCutoutClick);
    // A hole over a UI rectangle: from its lower-left corner, 4 % wider and 7 % taller.
    void AddCutout(const engine::RectTransform& rect, Callback onCutoutClick);
    // The main hole stays.
    void ClearCutouts();
    // Eases the main hole (drawing and tap area) to `newCenter`, OutQuart.
    void MoveCutoutTo(engine::Vector2 newCenter, float duration);

    engine::Rect CurrentCutoutRect() const;
    size_t CutoutCount() const { return _entries.size(); }
    engine::Rect CutoutRect(size_t index) const;
    // At most MaxCutouts.
    int DrawnCutoutCount() const;

protected:
    // Runs the callback of the main hole when the press fell in it, else that of the first extra
    // hole holding it (half-open rectangles); every extra hole takes taps, drawn or not.
    void ProceedClick(engine::PointerEventData& eventData) override;

private:
    struct Entry {
        Callback callback;
    };
    engine::HoleOverlay* Image() const;

    engine::Ref<engine::HoleOverlay> _image;
    // Callbacks beside the HoleOverlay's rectangles, in the same order.
    std::vector<Entry> _entries;
    Callback _onCutoutClick;
    engine::Tween _tween;
};

}  // namespace parlor
