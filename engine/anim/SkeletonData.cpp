/*
 * Name lookups over a skeleton's tables, and the check that those tables agree with each other.
 * The lookups scan in order and return the first match, which is the only one once Validate has
 * refused duplicates. Validate changes nothing and throws at the first problem it meets, with the
 * skeleton's name in the message.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace engine {

namespace {
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}
template <class Keys>
bool Sorted(const Keys& keys) {
    // Only a strictly earlier time counts as out of order, so keys sharing a time pass: 0, 0.5,
    // 0.5 is accepted and 0, 0.5, 0.4 is not. An empty list is sorted.
    return std::is_sorted(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}
}  // namespace

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    int i = IndexByName(animations, animationName);
    // The result points into the vector, so adding or removing animations can leave it dangling.
    return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    int i = IndexByName(skins, skinName);
    return i < 0 ? nullptr : &skins[static_cast<size_t>(i)];
}

int SkeletonData::FindBone(std::string_view boneName) const { return IndexByName(bones, boneName); }
int SkeletonData::FindSlot(std::string_view slotName) const { return IndexByName(slots, slotName); }

void SkeletonData::Validate() const {
    auto fail = [this](const std::string& what) { throw std::invalid_argument("SkeletonData \"" + name + "\": " + what); };
    auto unique = [&](const auto& items, const char* kind) {
        std::unordered_set<std::string> seen;
        for (const auto& item : items)
            if (!seen.insert(item.name).second) fail(std::string("duplicate ") + kind + " \"" + item.name + "\"");
    };
    unique(bones, "bone");
    unique(slots, "slot");
    unique(animations, "animation");
    unique(skins, "skin");
    int boneCount = static_cast<int>(bones.size());
    int slotCount = static_cast<int>(slots.size());
    for (int i = 0; i < boneCount; ++i) {
        int parent = bones[static_cast<size_t>(i)].parent;
        // Requiring a smaller index also rules out self-parenting and cycles, and lets a single
        // forward pass meet parents first. Bone 2 may have parent -1, 0 or 1; bone 0 only -1.
        if (parent >= i || parent < -1) fail("bone \"" + bones[static_cast<size_t>(i)].name + "\" has no earlier parent");
    }
    for (const SlotData& s : slots)
        if (s.bone < 0 || s.bone >= boneCount) fail("slot \"" + s.name + "\" is on no bone");
    for (const Animation& a : animations) {
        if (a.duration < 0) fail("animation \"" + a.name + "\" has a negative duration");
        if (!Sorted(a.events)) fail("events of \"" + a.name + "\" are out of order");
        for (const BoneTimeline& t : a.bones) {
            if (t.bone < 0 || t.bone >= boneCount) fail("animation \"" + a.name + "\" keys no bone");
            if (!Sorted(t.keys)) fail("bone keys of \"" + a.name + "\" are out of order");
        }
        for (const SlotTimeline& t : a.slots) {
            if (t.slot < 0 || t.slot >= slotCount) fail("animation \"" + a.name + "\" keys no slot");
            if (!Sorted(t.keys)) fail("slot keys of \"" + a.name + "\" are out of order");
        }
    }
    // Skins refer to slots by name rather than index, so they are checked by lookup instead of by
    // range.
    for (const Skin& skin : skins)
        for (const auto& [slot, color] : skin.slotColors)
            if (FindSlot(slot) < 0) fail("skin \"" + skin.name + "\" colours unknown slot \"" + slot + "\"");
}

}  // namespace engine
