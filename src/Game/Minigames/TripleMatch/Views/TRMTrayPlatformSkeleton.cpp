/*
 * Builds the pad's skeleton on the first call and returns the same read-only data on later ones.
 * Bones and slots come first, then four animations that refer to them by index.
 */
#include "Game/Minigames/TripleMatch/Views/TRMTrayPlatformSkeleton.h"

#include "engine/anim/SkeletonData.h"

namespace parlor::triplematch {

std::shared_ptr<const engine::SkeletonData> TRMTrayPlatformSkeleton::Data() {
    static const std::shared_ptr<const engine::SkeletonData> data = [] {
        using D = engine::SkeletonData;
        auto d = std::make_shared<D>();
        d->name = "tray_platform";
        d->bones = {{"root", -1, {}, 0, {1, 1}}, {PadBone, 0, {}, 0, {1, 1}}};
        d->slots = {
            {"rim", 1, {0.32f, 0.2f, 0.42f, 1}, {"rounded_rect", {0.84f, 0.5f}, {0, -0.02f}, 0, true}},
            {"pad", 1, {0.62f, 0.48f, 0.86f, 1}, {"rounded_rect", {0.76f, 0.42f}, {}, 0, true}},
        };
        // Indices into the lists above, where the pad bone follows root and the pad slot follows
        // rim. Reordering a list without changing these would animate the wrong part.
        const int pad = 1, padSlot = 1;
        D::Animation added{ItemAdded, 0.25f, {}, {}, {}};
        // Squashes and returns to the rest pose: at 0.08 s the pad is 0.03 lower, 1.08 wide and
        // 0.86 high, and at 0.25 s it is back.
        added.bones.push_back({pad, {{0, {}, 0, {1, 1}}, {0.08f, {0, -0.03f}, 0, {1.08f, 0.86f}}, {0.25f, {}, 0, {1, 1}}}});
        D::Animation moved{ItemMoved, 0.18f, {}, {}, {}};
        moved.bones.push_back({pad, {{0, {}, 0, {1, 1}}, {0.06f, {0, -0.015f}, 0, {1.04f, 0.94f}}, {0.18f, {}, 0, {1, 1}}}});
        D::Animation last{LastCell, 0.8f, {}, {}, {}};
        // The last free slot breathes and its pad fades in and out.
        last.bones.push_back({pad, {{0, {}, 0, {1, 1}}, {0.4f, {}, 0, {1.12f, 1.12f}}, {0.8f, {}, 0, {1, 1}}}});
        // Uses the key times of the scaling, 0, 0.4 and 0.8, so both stay in step while looping.
        last.slots.push_back({padSlot, {{0, 1}, {0.4f, 0.45f}, {0.8f, 1}}});
        D::Animation eject{Eject, 0.3f, {}, {}, {}};
        eject.bones.push_back({pad, {{0, {}, 0, {1, 1}}, {0.1f, {0, 0.05f}, 0, {0.92f, 1.1f}}, {0.3f, {}, 0, {1, 1}}}});
        d->animations = {added, moved, last, eject};
        d->Validate();
        return d;
    }();
    return data;
}

}  // namespace parlor::triplematch
