/*
 * Holds one instance's changeable pose over shared, constant skeleton data. Bones and slots are
 * created in the data's order, so an index found in the data also fits the instance's lists.
 * Code's pose and the animations' values sit in separate fields and are combined when the matrices
 * are computed.
 */
#include "engine/anim/Skeleton.h"

#include <stdexcept>

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    if (!_data) throw std::invalid_argument("Skeleton: no data");
    _data->Validate();
    // Each bone and slot points into the data, which the shared pointer in `_data` keeps alive.
    for (const auto& b : _data->bones) _bones.push_back({&b, {}, 0, {1, 1}, {}, 0, {1, 1}});
    for (const auto& s : _data->slots) _slots.push_back({&s, s.color, 1});
    SetToSetupPose();
}

Skeleton::Bone* Skeleton::FindBone(std::string_view name) {
    int i = _data->FindBone(name);
    return i < 0 ? nullptr : &_bones[static_cast<size_t>(i)];
}

Skeleton::Slot* Skeleton::FindSlot(std::string_view name) {
    int i = _data->FindSlot(name);
    return i < 0 ? nullptr : &_slots[static_cast<size_t>(i)];
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : _bones) {
        b.position = b.data->position;
        b.rotation = b.data->rotation;
        b.scale = b.data->scale;
    }
}

// Every slot first takes its own colour, then the skin's where it names the slot, so slots the
// skin leaves out do not keep a previous skin's colour.
void Skeleton::SetSlotsToSetupPose() {
    const SkeletonData::Skin* skin = _skin.empty() ? nullptr : _data->FindSkin(_skin);
    for (Slot& s : _slots) {
        s.color = s.data->color;
        if (!skin) continue;
        for (const auto& [name, color] : skin->slotColors)
            if (name == s.data->name) s.color = color;
    }
}

bool Skeleton::SetSkin(std::string_view name) {
    // "default" without a skin of that name is the set-up colours.
    if (_data->FindSkin(name) || name.empty() || name == "default") {
        _skin = std::string(name);
        return true;
    }
    return false;
}

// Resets to neutral values, zero for sums and one for products, and leaves what code has set
// untouched.
void Skeleton::ClearAnimationPose() {
    for (Bone& b : _bones) {
        b.animOffset = {};
        b.animRotation = 0;
        b.animScale = {1, 1};
    }
    for (Slot& s : _slots) s.animAlpha = 1;
}

// The result is a buffer reused by the next call, so copy it to keep a pose.
const std::vector<Matrix2D>& Skeleton::BoneMatrices() const {
    _matrices.resize(_bones.size());
    for (size_t i = 0; i < _bones.size(); ++i) {
        const Bone& b = _bones[i];
        // Offsets and rotations add while scales multiply: a scale of 2 animated at 0.6 gives 1.2.
        Matrix2D local = Matrix2D::TRS(Vector3(b.position + b.animOffset), b.rotation + b.animRotation,
                                       Vector3(b.scale.x * b.animScale.x, b.scale.y * b.animScale.y, 1));
        int parent = b.data->parent;
        // Reads the parent's matrix from this same pass, which is why parents must precede their
        // children.
        _matrices[i] = parent < 0 ? local : _matrices[static_cast<size_t>(parent)] * local;
    }
    return _matrices;
}

}  // namespace engine
