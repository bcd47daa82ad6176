/*
 * Builds the cat's skeleton in code, once, and shares it as read-only data. Six bones carry flat
 * coloured shapes, each coat becomes a skin that recolours those shapes by slot name, and the
 * animations move bones by index. Bone order, slot names and the order of the box poses therefore
 * have to agree across the tables.
 */
#include "Game/Minigames/CaptureCat/Views/CtcCatSkeleton.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace parlor::capturecat {

namespace {

using SkelData = engine::SkeletonData;
using engine::Color;
using engine::Vector2;

SkelData::SlotData CatShape(std::string name, int bone, Color color, std::string sprite, Vector2 size, Vector2 offset, float rotation = 0) {
    // Plain quads: the block's masks clip simple quads and meshes only.
    return {std::move(name), bone, color, {std::move(sprite), size, offset, rotation, false}};
}

// Each key lists time, offset, rotation and scale, so {0, {}, 0, {1, 1}} is the rest pose at the
// start.
SkelData::BoneTimeline CatKeys(int bone, std::vector<SkelData::BoneKey> keys) { return {bone, std::move(keys)}; }

// Fur, shade (ears, tail tip, paws) and belly of one skin.
struct CatCoat {
    const char* name;
    Color fur;
    Color shade;
    Color belly;
};

// The default coat has to stay first, because Data() takes the slots' own colours from entry 0.
constexpr CatCoat CatCoats[] = {
    {CtcCatSkeleton::DefaultSkin, {0.62f, 0.62f, 0.66f, 1}, {0.46f, 0.46f, 0.5f, 1}, {0.86f, 0.86f, 0.88f, 1}},
    {"red", {0.9f, 0.3f, 0.26f, 1}, {0.68f, 0.18f, 0.16f, 1}, {1.0f, 0.78f, 0.72f, 1}},
    {"yellow", {0.98f, 0.8f, 0.26f, 1}, {0.82f, 0.6f, 0.12f, 1}, {1.0f, 0.94f, 0.72f, 1}},
    {"blue", {0.3f, 0.52f, 0.92f, 1}, {0.18f, 0.34f, 0.7f, 1}, {0.78f, 0.86f, 1.0f, 1}},
    {"orange", {0.98f, 0.58f, 0.22f, 1}, {0.78f, 0.38f, 0.1f, 1}, {1.0f, 0.86f, 0.68f, 1}},
    {"purple", {0.6f, 0.38f, 0.84f, 1}, {0.42f, 0.24f, 0.62f, 1}, {0.88f, 0.8f, 0.98f, 1}},
    {"pink", {0.96f, 0.5f, 0.72f, 1}, {0.8f, 0.32f, 0.54f, 1}, {1.0f, 0.84f, 0.92f, 1}},
    {"brown", {0.6f, 0.4f, 0.26f, 1}, {0.42f, 0.26f, 0.16f, 1}, {0.88f, 0.76f, 0.64f, 1}},
    {"sky", {0.44f, 0.8f, 0.96f, 1}, {0.24f, 0.6f, 0.8f, 1}, {0.84f, 0.95f, 1.0f, 1}},
    {"green", {0.36f, 0.76f, 0.38f, 1}, {0.2f, 0.54f, 0.24f, 1}, {0.8f, 0.94f, 0.78f, 1}},
};

// These names have to match the slot names given in Data(), since skins find their slots by name.
// Outlines, eyes and nose are in none of the three lists and so keep one colour in every skin.
const char* const CatFurSlots[] = {"tail", "body", "head", "ear_left", "ear_right"};
const char* const CatShadeSlots[] = {"tail_tip", "paw_left", "paw_right", "inner_ear_left", "inner_ear_right"};
const char* const CatBellySlots[] = {"belly", "muzzle"};

}  // namespace

// The function-local static is built on the first call, and later calls return the same object, so
// every cat shares it.
std::shared_ptr<const engine::SkeletonData> CtcCatSkeleton::Data() {
    static const std::shared_ptr<const engine::SkeletonData> cat = [] {
        auto d = std::make_shared<SkelData>();
        d->name = "cat";
        // The values are indexes into the bone list that follows, so both need the same order.
        // Parents are given by index too: the ears name 2, the head, and move with it.
        enum Bone { Root, Body, Head, Tail, EarLeft, EarRight };
        d->bones = {{"root", -1, {}, 0, {1, 1}},       {"body", 0, {0, -0.12f}, 0, {1, 1}},      {"head", 1, {0, 0.3f}, 0, {1, 1}},
                    {"tail", 1, {0.26f, -0.12f}, 0, {1, 1}}, {"ear_left", 2, {-0.17f, 0.17f}, 18, {1, 1}}, {"ear_right", 2, {0.17f, 0.17f}, -18, {1, 1}}};
        const Color outline{0.16f, 0.12f, 0.18f, 1}, eye{0.12f, 0.1f, 0.14f, 1}, nose{0.95f, 0.52f, 0.6f, 1};
        const Color fur = CatCoats[0].fur, shade = CatCoats[0].shade, belly = CatCoats[0].belly;
        // Listed from back to front: the tail lies behind the body and the ears behind the head.
        // Each outline is a larger shape placed before its fill, so a rim shows around it; the
        // body's 0.56 against 0.5 leaves 0.03 on each side.
        d->slots = {
            CatShape("tail_outline", Tail, outline, "capsule", {0.14f, 0.46f}, {0.06f, 0.2f}, -20),
            CatShape("tail", Tail, fur, "capsule", {0.09f, 0.41f}, {0.06f, 0.2f}, -20),
            CatShape("tail_tip", Tail, shade, "circle", {0.1f, 0.1f}, {0.13f, 0.38f}),
            CatShape("body_outline", Body, outline, "rounded_rect", {0.56f, 0.5f}, {}),
            CatShape("body", Body, fur, "rounded_rect", {0.5f, 0.44f}, {}),
            CatShape("belly", Body, belly, "circle", {0.28f, 0.28f}, {0, -0.04f}),
            CatShape("paw_left", Body, shade, "capsule", {0.16f, 0.1f}, {-0.14f, -0.24f}),
            CatShape("paw_right", Body, shade, "capsule", {0.16f, 0.1f}, {0.14f, -0.24f}),
            CatShape("ear_left_outline", EarLeft, outline, "rounded_rect", {0.18f, 0.22f}, {}),
            CatShape("ear_left", EarLeft, fur, "rounded_rect", {0.13f, 0.17f}, {}),
            CatShape("inner_ear_left", EarLeft, shade, "rounded_rect", {0.06f, 0.1f}, {0, -0.01f}),
            CatShape("ear_right_outline", EarRight, outline, "rounded_rect", {0.18f, 0.22f}, {}),
            CatShape("ear_right", EarRight, fur, "rounded_rect", {0.13f, 0.17f}, {}),
            CatShape("inner_ear_right", EarRight, shade, "rounded_rect", {0.06f, 0.1f}, {0, -0.01f}),
            CatShape("head_outline", Head, outline, "circle", {0.52f, 0.48f}, {}),
            CatShape("head", Head, fur, "circle", {0.46f, 0.42f}, {}),
            CatShape("muzzle", Head, belly, "circle", {0.22f, 0.14f}, {0, -0.08f}),
            CatShape("eye_left", Head, eye, "circle", {0.07f, 0.09f}, {-0.1f, 0.03f}),
            CatShape("eye_right", Head, eye, "circle", {0.07f, 0.09f}, {0.1f, 0.03f}),
            CatShape("nose", Head, nose, "circle", {0.06f, 0.045f}, {0, -0.05f}),
        };
        // Every skin sets the same 12 slots, 5 fur, 5 shade and 2 belly, so changing skins leaves
        // no colour of the previous coat behind.
        for (const CatCoat& coat : CatCoats) {
            SkelData::Skin skin{coat.name, {}};
            for (const char* slot : CatFurSlots) skin.slotColors.emplace_back(slot, coat.fur);
            for (const char* slot : CatShadeSlots) skin.slotColors.emplace_back(slot, coat.shade);
            for (const char* slot : CatBellySlots) skin.slotColors.emplace_back(slot, coat.belly);
            d->skins.push_back(std::move(skin));
        }

        std::vector<SkelData::Animation> animations;
        const auto add = [&](const char* name, float duration, std::vector<SkelData::BoneTimeline> bones) {
            animations.push_back({name, duration, std::move(bones), {}, {}});
        };
        // Idles: a look round and a tail flick, short enough that the loop changes often.
        add(IdleLook, 1.0f,
            {CatKeys(Head, {{0, {}, 0, {1, 1}}, {0.3f, {-0.03f, 0}, 12, {1, 1}}, {0.7f, {0.03f, 0}, -12, {1, 1}}, {1.0f, {}, 0, {1, 1}}})});
        // Both tracks start and end at rest, so the idle can repeat or give way to another without
        // a jump.
        add(IdleTail, 0.8f,
            {CatKeys(Tail, {{0, {}, 0, {1, 1}}, {0.2f, {}, -30, {1, 1}}, {0.4f, {}, 15, {1, 1}}, {0.6f, {}, -20, {1, 1}}, {0.8f, {}, 0, {1, 1}}}),
             CatKeys(EarLeft, {{0, {}, 0, {1, 1}}, {0.4f, {}, 10, {1, 1}}, {0.8f, {}, 0, {1, 1}}})});
        // Breathing between two idles.
        add(BetweenIdles, 1.2f, {CatKeys(Body, {{0, {}, 0, {1, 1}}, {0.6f, {}, 0, {1.03f, 0.97f}}, {1.2f, {}, 0, {1, 1}}})});
        // Falls: paws up as it drops; the last cat of the level takes its time.
        add(Fall, 0.5f,
            {CatKeys(Body, {{0, {}, 0, {1, 1}}, {0.15f, {0, 0.06f}, 0, {0.92f, 1.1f}}, {0.5f, {}, 0, {1.05f, 0.95f}}}),
             CatKeys(EarLeft, {{0, {}, 0, {1, 1}}, {0.2f, {}, 25, {1, 1}}}), CatKeys(EarRight, {{0, {}, 0, {1, 1}}, {0.2f, {}, -25, {1, 1}}})});
        // As long as Fall, but it ends with the body still turned by -6, so whatever plays next
        // has to bring it back to rest.
        add(FallTumble, 0.5f,
            {CatKeys(Body, {{0, {}, 0, {1, 1}}, {0.25f, {}, 10, {1, 1}}, {0.5f, {}, -6, {1, 1}}}),
             CatKeys(Tail, {{0, {}, 0, {1, 1}}, {0.25f, {}, 40, {1, 1}}, {0.5f, {}, 0, {1, 1}}})});
        // Unlike the two shorter falls, this one brings both of its bones back to rest at the end.
        add(FallLast, 0.9f,
            {CatKeys(Body, {{0, {}, 0, {1, 1}}, {0.3f, {0, 0.1f}, 0, {0.9f, 1.12f}}, {0.6f, {0, 0.04f}, 8, {1, 1}}, {0.9f, {}, 0, {1, 1}}}),
             CatKeys(Head, {{0, {}, 0, {1, 1}}, {0.3f, {}, 10, {1, 1}}, {0.6f, {}, -10, {1, 1}}, {0.9f, {}, 0, {1, 1}}})});
        // In a box: the cat leans towards the opening.
        const Vector2 lean[4] = {{0, 0.05f}, {0.05f, 0}, {0, -0.05f}, {-0.05f, 0}};
        // The lean table runs Up, Right, Down, Left, and the names in InBox have to follow the
        // same order. The head starts and ends already leaning and sways out to 1.6 times that at
        // half time; for Up, from 0.05 to 0.08 and back.
        for (int i = 0; i < 4; ++i)
            add(InBox[static_cast<size_t>(i)], 1.0f,
                {CatKeys(Head, {{0, lean[i], 0, {1, 1}}, {0.5f, lean[i] * 1.6f, 0, {1, 1}}, {1.0f, lean[i], 0, {1, 1}}})});
        // Ends raised by 0.04 at scale 1.04, exactly the first key of SelectionIdle, so the loop
        // takes over without a jump. Changing one of these poses means changing the other.
        add(SelectionStart, 0.5f, {CatKeys(Body, {{0, {}, 0, {1, 1}}, {0.25f, {0, 0.12f}, 0, {1.08f, 1.08f}}, {0.5f, {0, 0.04f}, 0, {1.04f, 1.04f}}})});
        add(SelectionIdle, 0.8f,
            {CatKeys(Body, {{0, {0, 0.04f}, 0, {1.04f, 1.04f}}, {0.4f, {0, 0.08f}, 0, {1.06f, 1.06f}}, {0.8f, {0, 0.04f}, 0, {1.04f, 1.04f}}})});
        // Squashes down before stretching upwards, and ends raised by 0.1 with the tail turned,
        // not at rest.
        add(BalloonLift, 0.5f,
            {CatKeys(Body, {{0, {}, 0, {1, 1}}, {0.2f, {0, -0.05f}, 0, {1.1f, 0.88f}}, {0.5f, {0, 0.1f}, 0, {0.94f, 1.08f}}}),
             CatKeys(Tail, {{0, {}, 0, {1, 1}}, {0.5f, {}, 35, {1, 1}}})});
        d->animations = std::move(animations);
        // Comes last, once bones, slots, skins and animations are all in place to be checked
        // against each other.
        d->Validate();
        return d;
    }();
    return cat;
}

}  // namespace parlor::capturecat
