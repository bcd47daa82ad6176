#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/DrawList.h"

namespace engine {

namespace {

DamageBox DamageUnion(const DamageBox& a, const DamageBox& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

DamageBox DamageIntersection(const DamageBox& a, const DamageBox& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool DamageEmpty(const DamageBox& b) { return !(b.x0 < b.x1 && b.y0 < b.y1); }

// The clip an item is drawn under, as the renderers keep it: each push intersects the clip in
// force, a pop restores the one before, and a pop without a push is ignored.
struct DamageClipStack {
    std::vector<DamageBox> stack;
    explicit DamageClipStack(const DamageBox& picture) : stack{picture} {}
    const DamageBox& Top() const { return stack.back(); }
    void After(const DrawItem& item) {
        if (item.kind == DrawKind::PushClip) {
            const Vector2 a = item.corners[0], b = item.corners[2];
            DamageBox box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
            stack.push_back(DamageIntersection(box, Top()));
        } else if (item.kind == DrawKind::PopClip && stack.size() > 1) {
            stack.pop_back();
        }
    }
};

}  // namespace

float FrameDamage::Result::Area() const {
    float sum = 0;
    for (const DamageBox& b : boxes) sum += b.Area();
    return sum;
}

bool FrameDamage::ItemBounds(const DrawItem& item, const TextBounds& text, float pad, float width, float height, DamageBox& out) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    DamageBox box{inf, inf, -inf, -inf};
    auto add = [&](Vector2 p) {
        box.x0 = std::min(box.x0, p.x), box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x), box.y1 = std::max(box.y1, p.y);
    };
    switch (item.kind) {
        case DrawKind::PushClip:
        case DrawKind::PopClip: return false;
        case DrawKind::Quad:
            for (const Vector2& c : item.corners) add(c);
            break;
        case DrawKind::Mesh:
            if (item.vertices.empty()) return false;
            for (const DrawVertex& v : item.vertices) add(v.position);
            break;
        case DrawKind::Text: {
            if (item.text.empty()) return false;
            DamageBox laid;
            if (!text || !text(item, laid)) laid = {0, 0, width, height};  // it could overflow anywhere
            for (const Vector2& c : item.corners) add(c);
            box = DamageUnion(box, laid);
            break;
        }
    }
    out = {std::floor(box.x0 - pad), std::floor(box.y0 - pad), std::ceil(box.x1 + pad), std::ceil(box.y1 + pad)};
    return std::isfinite(out.x0) && std::isfinite(out.y0) && std::isfinite(out.x1) && std::isfinite(out.y1);
}

FrameDamage::Result FrameDamage::Between(const DrawList& before, const DrawList& now, const TextBounds& text, float pad,
                                         const Stale& stale) {
    Result result;
    const float width = static_cast<float>(std::max(1, now.width)), height = static_cast<float>(std::max(1, now.height));
    const DamageBox picture{0, 0, width, height};
    if (before.width != now.width || before.height != now.height || !(before.clearColor == now.clearColor)) {
        result.full = true;
        return result;
    }
    std::vector<DamageBox> boxes;
    auto damage = [&](const DrawItem& item, const DamageBox& clip) {
        DamageBox box;
        if (!ItemBounds(item, text, pad, width, height, box)) return;
        // The clip as drawn is rounded to whole pixels: widen it by one.
        DamageBox wide{std::floor(clip.x0) - 1, std::floor(clip.y0) - 1, std::ceil(clip.x1) + 1, std::ceil(clip.y1) + 1};
        box = DamageIntersection(DamageIntersection(box, wide), picture);
        if (!DamageEmpty(box)) boxes.push_back(box);
    };
    const auto& a = before.Items();
    const auto& b = now.Items();
    // The clip each item is drawn under.
    auto clipsOf = [&](const std::vector<DrawItem>& items) {
        std::vector<DamageBox> under;
        under.reserve(items.size());
        DamageClipStack clips(picture);
        for (const DrawItem& item : items) {
            under.push_back(clips.Top());
            clips.After(item);
        }
        return under;
    };
    const std::vector<DamageBox> clipA = clipsOf(a), clipB = clipsOf(b);
    // Items added or removed shift the ones after them: where two items differ, the lists are
    // paired again at the nearest items that are alike (same item, same clip), looking a few
    // items ahead in either, so that only what lies between counts. Any pairing in order of alike
    // items will do: a pixel outside every box then still sees the same items in the same order.
    auto alike = [&](size_t i, size_t j) { return clipA[i] == clipB[j] && a[i] == b[j] && !(stale && stale(b[j])); };
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (alike(i, j)) {
            ++i, ++j;
            continue;
        }
        size_t skipA = 1, skipB = 1;  // not paired again: both count
        bool paired = false;
        for (size_t ahead = 1; ahead <= kLookAhead && !paired; ++ahead)
            for (size_t da = 0; da <= ahead && !paired; ++da) {
                const size_t db = ahead - da;
                if (i + da < a.size() && j + db < b.size() && alike(i + da, j + db)) skipA = da, skipB = db, paired = true;
            }
        for (size_t k = 0; k < skipA; ++k) damage(a[i + k], clipA[i + k]);
        for (size_t k = 0; k < skipB; ++k) damage(b[j + k], clipB[j + k]);
        i += skipA, j += skipB;
    }
    for (; i < a.size(); ++i) damage(a[i], clipA[i]);
    for (; j < b.size(); ++j) damage(b[j], clipB[j]);
    if (boxes.empty()) return result;

    // Overlapping and nearby boxes become one; then the pairs that grow least merged, down to a few.
    auto near = [](const DamageBox& p, const DamageBox& q) {
        return p.x0 <= q.x1 + kNear && q.x0 <= p.x1 + kNear && p.y0 <= q.y1 + kNear && q.y0 <= p.y1 + kNear;
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                if (near(boxes[i], boxes[j])) {
                    boxes[i] = DamageUnion(boxes[i], boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
    while (boxes.size() > kMostBoxes) {
        size_t bi = 0, bj = 1;
        float least = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                float growth = DamageUnion(boxes[i], boxes[j]).Area() - boxes[i].Area() - boxes[j].Area();
                if (growth < least) least = growth, bi = i, bj = j;
            }
        boxes[bi] = DamageUnion(boxes[bi], boxes[bj]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    result.boxes = std::move(boxes);
    // Merged boxes can overlap; their sum is what a redraw fills.
    if (result.Area() > kFullShare * width * height) {
        result.full = true;
        result.boxes.clear();
    }
    return result;
}

}  // namespace engine
