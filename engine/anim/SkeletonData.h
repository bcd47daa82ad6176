#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/ClipTime.h"
#include "engine/core/Math.h"

namespace engine {

// A skeleton as built in code instead of exported from an animation tool: bones (parents before
// children), slots drawing one primitive shape each on a bone, skins recolouring slots, and
// animations keying bone offsets, slot alpha and named events. Units are those of the space the
// skeleton is drawn in: world units for a world skeleton, canvas units for a UI one; y up.
class SkeletonData {
public:
    struct BoneData {
        std::string name;
        int parent = -1;  // index of an earlier bone; -1 for the root
        Vector2 position;
        float rotation = 0;  // degrees, counter-clockwise
        Vector2 scale{1, 1};
    };
    // A sprite of the sprite library stretched over a box centred on `offset` in its bone's space.
    struct Shape {
        std::string sprite;
        Vector2 size{1, 1};
        Vector2 offset;
        float rotation = 0;
        bool sliced = false;  // keep the sprite's ends round (nine-sliced by half the box's thinner side)
    };
    struct SlotData {
        std::string name;
        int bone = 0;
        Color color = Color::White();
        Shape shape;
    };
    // Added to the bone's pose (scale multiplies), linear between keys.
    struct BoneKey {
        float time = 0;
        Vector2 offset;
        float rotation = 0;
        Vector2 scale{1, 1};
    };
    struct BoneTimeline {
        int bone = 0;
        std::vector<BoneKey> keys;  // by time
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };
    // Multiplies the slot's alpha, so colours set by code survive the animation.
    struct SlotTimeline {
        int slot = 0;
        std::vector<AlphaKey> keys;  // by time
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;
        std::vector<TimedEvent> events;  // by time
    };
    struct Skin {
        std::string name;
        std::vector<std::pair<std::string, Color>> slotColors;  // set-up colours under this skin
    };

    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in drawing order
    std::vector<Animation> animations;
    std::vector<Skin> skins;
    float defaultMix = 0;  // seconds a new animation on a track blends over the one it replaces

    const Animation* FindAnimation(std::string_view animationName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;

    // Throws std::invalid_argument for a bone whose parent does not come first, a slot or
    // timeline naming no bone or slot, a negative duration, keys out of order or a duplicate name.
    void Validate() const;
};

}  // namespace engine
