/*
 * Builds a hand skeleton in code: bones first, then the coloured shapes attached to them, then
 * four animations that key the bones and fade the slots. Bones and slots are addressed by their
 * position in the lists, so reordering a list means changing the indices that refer to it.
 */
#include "engine/anim/BuiltInSkeletons.h"

#include <string>

namespace engine {

namespace {
using Data = SkeletonData;

Data::SlotData Shape(std::string name, int bone, Color color, std::string sprite, Vector2 size, Vector2 offset,
                     float rotation = 0) {
    return {std::move(name), bone, color, {std::move(sprite), size, offset, rotation, true}};
}

// Alpha keys for every slot of the hand, and the ring's own.
void FadeHand(const Data& data, Data::Animation& animation, std::vector<Data::AlphaKey> hand,
              std::vector<Data::AlphaKey> ring) {
    // Walks the slots already in `data`, so the slot list must be filled before an animation is
    // faded. Each slot gets its own copy of the keys.
    for (size_t i = 0; i < data.slots.size(); ++i) {
        bool isRing = data.slots[i].name == "ring";
        animation.slots.push_back({static_cast<int>(i), isRing ? ring : hand});
    }
}
}  // namespace

std::shared_ptr<const SkeletonData> BuiltInSkeletons::PointingHand() {
    // Built on the first call and kept, so every caller shares one immutable instance.
    static const std::shared_ptr<const SkeletonData> hand = [] {
        auto d = std::make_shared<SkeletonData>();
        d->name = "hand";
        // The second value is the parent's index, -1 for none. Hand and ring are both children of
        // the root, so the ring stays in place while the hand moves.
        d->bones = {{"root", -1, {}, 0, {1, 1}}, {"hand", 0, {}, -12, {1, 1}}, {"ring", 0, {}, 0, {1, 1}}};
        const Color outline{0.14f, 0.11f, 0.17f, 1}, skin{1.0f, 0.87f, 0.74f, 1}, shade{0.9f, 0.72f, 0.6f, 1},
            cuff{0.26f, 0.56f, 0.96f, 1};
        // Each outline is 8 units larger than its fill in both directions, leaving a rim of 4 on
        // every side. The finger's fill is 126 long, turned upright and centred at -62, so its tip
        // lies at -62 + 63 = 1, next to the origin.
        d->slots = {
            Shape("ring", 2, {1, 1, 1, 0.85f}, "ring", {90, 90}, {}),
            Shape("cuff_outline", 1, outline, "rounded_rect", {112, 56}, {38, -238}),
            Shape("palm_outline", 1, outline, "rounded_rect", {124, 118}, {32, -162}),
            Shape("thumb_outline", 1, outline, "capsule", {86, 46}, {-20, -150}, 35),
            Shape("finger_outline", 1, outline, "capsule", {134, 46}, {0, -62}, 90),
            Shape("cuff", 1, cuff, "rounded_rect", {104, 48}, {38, -238}),
            Shape("palm", 1, skin, "rounded_rect", {116, 110}, {32, -162}),
            Shape("knuckle1", 1, shade, "capsule", {60, 26}, {52, -130}),
            Shape("knuckle2", 1, shade, "capsule", {60, 26}, {52, -158}),
            Shape("knuckle3", 1, shade, "capsule", {60, 26}, {52, -186}),
            Shape("thumb", 1, skin, "capsule", {78, 38}, {-20, -150}, 35),
            Shape("finger", 1, skin, "capsule", {126, 38}, {0, -62}, 90),
        };
        // Positions in the bone list above.
        const int handBone = 1, ringBone = 2;
        // Where the hand rests away from the target; an offset of zero puts the fingertip on it.
        const Vector2 hover{34, -34};

        Data::Animation appear{"appear", 0.25f, {}, {}, {}};
        appear.bones.push_back({handBone, {{0, hover, 0, {0.6f, 0.6f}}, {0.25f, hover, 0, {1, 1}}}});
        FadeHand(*d, appear, {{0, 0}, {0.25f, 1}}, {{0, 0}});

        Data::Animation tap{"tap", 1.0f, {}, {}, {}};
        // Reaches the target at 0.35, holds until 0.5 and returns by 1.0. The first and last keys
        // are equal, so the loop has no jump.
        tap.bones.push_back({handBone,
                             {{0, hover, 0, {1, 1}},
                              {0.35f, {}, 0, {0.94f, 0.94f}},
                              {0.5f, {}, 0, {0.94f, 0.94f}},
                              {1.0f, hover, 0, {1, 1}}}});
        tap.bones.push_back({ringBone, {{0.35f, {}, 0, {0.4f, 0.4f}}, {0.8f, {}, 0, {1.5f, 1.5f}}}});
        // The second zero key holds the ring hidden until the press; without it the alpha would
        // start rising from time 0. It peaks at 0.37 and is gone by 0.8, when the ring has
        // finished growing.
        FadeHand(*d, tap, {{0, 1}}, {{0, 0}, {0.35f, 0}, {0.37f, 1}, {0.8f, 0}});
        // Same time as the key that brings the hand to the target.
        tap.events = {{0.35f, "tap"}};

        Data::Animation idle{"idle", 1.2f, {}, {}, {}};
        // Drifts from (34, -34) to (42, -42) with a turn of 4, and back to the starting pose.
        idle.bones.push_back({handBone, {{0, hover, 0, {1, 1}}, {0.6f, hover + Vector2{8, -8}, 4, {1, 1}}, {1.2f, hover, 0, {1, 1}}}});
        FadeHand(*d, idle, {{0, 1}}, {{0, 0}});

        Data::Animation disappear{"disappear", 0.25f, {}, {}, {}};
        disappear.bones.push_back({handBone, {{0, hover, 0, {1, 1}}, {0.25f, hover, 0, {0.8f, 0.8f}}}});
        FadeHand(*d, disappear, {{0, 1}, {0.25f, 0}}, {{0, 0}});

        d->animations = {appear, tap, idle, disappear};
        d->Validate();
        return d;
    }();
    return hand;
}

}  // namespace engine
