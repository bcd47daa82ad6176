#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Matrix2D.h"

namespace engine {

// The pose of one skeleton instance. Each bone has the pose code sets (starting at its set-up
// pose) and, on top, what the animations applied last; each slot has the colour code sets and the
// alpha the animations multiply in. Code changes therefore survive the animations until the next
// set-up pose.
class Skeleton {
public:
    struct Bone {
        const SkeletonData::BoneData* data = nullptr;
        Vector2 position;
        float rotation = 0;
        Vector2 scale{1, 1};
        // Written by AnimationState::Apply.
        Vector2 animOffset;
        float animRotation = 0;
        Vector2 animScale{1, 1};
    };
    struct Slot {
        const SkeletonData::SlotData* data = nullptr;
        Color color = Color::White();
        float animAlpha = 1;  // written by AnimationState::Apply
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    std::vector<Bone>& Bones() { return _bones; }
    const std::vector<Bone>& Bones() const { return _bones; }
    std::vector<Slot>& Slots() { return _slots; }
    const std::vector<Slot>& Slots() const { return _slots; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Slot colours from the data, under the current skin.
    void SetSlotsToSetupPose();
    // False (and nothing changes) for a skin the data lacks. Takes effect at the next slot set-up.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const { return _skin; }
    void ClearAnimationPose();

    // Each bone's skeleton-space matrix, animation included; parents come before children.
    const std::vector<Matrix2D>& BoneMatrices() const;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::string _skin;
    mutable std::vector<Matrix2D> _matrices;
};

}  // namespace engine
