#pragma once

#include <functional>
#include <vector>

namespace engine {

class DrawList;
struct DrawItem;

// An axis-aligned box in list pixels, x0..x1 by y0..y1.
struct DamageBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float Area() const { return x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0; }
    bool operator==(const DamageBox&) const = default;
};

// Where a frame can differ from the one drawn before it, found by comparing the two lists item by
// item (same index). An index whose items differ, or whose items draw under different clips,
// adds both items' bounds, each within its own clip; items past the shorter list add theirs.
// Where two items differ, the lists are paired again at the nearest alike items (same item under
// the same clip) up to kLookAhead items ahead, so an item added or removed does not shift what
// follows.
// A pixel outside every box so added sees the same items, drawn the same way, in the same order,
// so a target that keeps its pixels need only redraw the boxes.
class FrameDamage {
public:
    // The box a text item's glyphs can touch, as its renderer lays them out; false when it cannot say.
    using TextBounds = std::function<bool(const DrawItem&, DamageBox&)>;

    // Redraws a box of this many rectangles at most; more are merged.
    static constexpr size_t kMostBoxes = 8;
    // Boxes this close (list pixels) are merged: one pass over both costs less than two.
    static constexpr float kNear = 16;
    // Items looked ahead in either list for a pair of alike ones after a difference.
    static constexpr size_t kLookAhead = 12;
    // Damage over this share of the picture redraws it all.
    static constexpr float kFullShare = 0.6f;

    struct Result {
        bool full = false;             // redraw the whole picture
        std::vector<DamageBox> boxes;  // else these, in whole list pixels (none: nothing changed)
        float Area() const;
    };

    // `pad` widens every item's box (list pixels) for what its renderer draws past its geometry:
    // antialiased or filtered edges, rounding to whole pixels. Text without `text` bounds counts
    // as the whole picture.
    // Items `stale` says yes to are never alike (what they draw with was replaced).
    using Stale = std::function<bool(const DrawItem&)>;
    static Result Between(const DrawList& before, const DrawList& now, const TextBounds& text = {}, float pad = 2,
                          const Stale& stale = {});

    // The box an item can draw in, padded and ignoring clips; false for clips and empty items.
    static bool ItemBounds(const DrawItem& item, const TextBounds& text, float pad, float width, float height, DamageBox& out);
};

}  // namespace engine
