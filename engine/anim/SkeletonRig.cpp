/*
 * Steps one skeleton and turns its slots into quads. Step writes the animated pose into the
 * skeleton, and Populate reads that pose without changing it, so drawing shows the result of the
 * last step.
 */
#include "engine/anim/SkeletonRig.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace engine {

SkeletonRig::SkeletonRig(std::shared_ptr<const SkeletonData> data) : _data(data), _skeleton(data), _state(data) {}

void SkeletonRig::Step(float dt) {
    // Time advances before the pose is applied; the other way round the pose would lag one step
    // behind.
    _state.Update(dt);
    _state.Apply(_skeleton);
}

void SkeletonRig::Populate(DrawList& list, const Matrix2D& toScreen, Color tint) const {
    const auto& matrices = _skeleton.BoneMatrices();
    for (const Skeleton::Slot& slot : _skeleton.Slots()) {
        const SkeletonData::Shape& shape = slot.data->shape;
        // The animated alpha is a separate factor: slot 0.5, tint 0.8 and animation 0.5 give 0.2.
        Color c{slot.color.r * tint.r, slot.color.g * tint.g, slot.color.b * tint.b, slot.color.a * tint.a * slot.animAlpha};
        if (c.a <= 0 || shape.size.x == 0 || shape.size.y == 0) continue;
        // Read right to left: the box is placed in its bone's space, then in the skeleton's, then
        // on screen.
        Matrix2D m = toScreen * matrices[static_cast<size_t>(slot.data->bone)] *
                     Matrix2D::TRS(Vector3(shape.offset), shape.rotation, Vector3(1, 1, 1));
        float hw = shape.size.x / 2, hh = shape.size.y / 2;
        DrawItem item;
        item.kind = DrawKind::Quad;
        item.sprite = shape.sprite;
        item.color = c;
        item.corners[0] = m.MultiplyPoint(Vector2{-hw, -hh});
        item.corners[1] = m.MultiplyPoint(Vector2{-hw, hh});
        item.corners[2] = m.MultiplyPoint(Vector2{hw, hh});
        item.corners[3] = m.MultiplyPoint(Vector2{hw, -hh});
        if (shape.sliced) {
            // The border is measured after the transform, so it follows the scale: a 40 by 10 box
            // drawn at twice its size measures 80 by 20 and gets a border of 10.
            float across = m.MultiplyVector(Vector2{shape.size.x, 0}).Length();
            float up = m.MultiplyVector(Vector2{0, shape.size.y}).Length();
            float border = std::min(across, up) / 2;
            item.mode = ImageMode::Sliced;
            std::fill(std::begin(item.sliceBorder), std::end(item.sliceBorder), border);
        }
        list.Add(std::move(item));
    }
}

}  // namespace engine
