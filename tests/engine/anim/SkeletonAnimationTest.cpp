/*
 * Plays the animations of a small skeleton and checks signals, bone poses, slot colours and
 * finally what is drawn. The animation state keeps one current entry per track and a queue behind
 * it, and stepping the component advances the entry, raises its signals and poses the bones. The
 * fixture logs each signal with its frame number, at 60 frames a second, so delays and time scales
 * can be checked as exact frames. The later tests validate broken data and follow the slots to
 * their corners on screen, through a camera and through the UI.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/BuiltInSkeletons.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Console.h"
#include "engine/ui/UiTestScene.h"
#include "engine/world/Camera.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// A cat: "jump" (30 frames, event "hit" at 15, the body rises 1 unit at its middle), "idle"
// (a 1 s loop, event "blink" at 0.5 s) and "land" (0.2 s); the slot "fur" fades in "land".
std::shared_ptr<const SkeletonData> Cat() {
    // Bones, slots and animations refer to each other by index, so their order here is part of the
    // data: body is bone 1, fur is slot 0, and jump, idle and land are animations 0, 1 and 2.
    // Other tests use these indices directly.
    auto d = std::make_shared<SkeletonData>();
    d->name = "cat";
    // A parent must stand before its children, and -1 marks the root. Positions are relative to
    // the parent, so the paw rests at (0.5, 0.5) in the skeleton's space.
    d->bones = {{"root", -1, {}, 0, {1, 1}}, {"body", 0, {0, 1}, 0, {1, 1}}, {"paw", 1, {0.5f, -0.5f}, 0, {1, 1}}};
    d->slots = {{"fur", 1, {1, 0.5f, 0, 1}, {"rounded_rect", {2, 1}, {}, 0, false}},
                {"paw", 2, {1, 1, 1, 1}, {"circle", {0.4f, 0.4f}, {}, 0, false}}};
    SkeletonData::Animation jump{"jump", 0.5f, {}, {}, {{0.25f, "hit"}}};
    // The keys hold offsets from the set-up pose: body stands at height 1 and reaches 2 at 0.25 s.
    jump.bones.push_back({1, {{0, {}, 0, {1, 1}}, {0.25f, {0, 1}, 0, {1, 1}}, {0.5f, {}, 0, {1, 1}}}});
    SkeletonData::Animation idle{"idle", 1, {}, {}, {{0, "loop"}, {0.5f, "blink"}}};
    SkeletonData::Animation land{"land", 0.2f, {}, {}, {}};
    // The alpha goes from 0 to 1 over the whole animation, so it is 0.5 at 0.1 s.
    land.slots.push_back({0, {{0, 0}, {0.2f, 1}}});
    d->animations = {jump, idle, land};
    d->skins = {{"ginger", {{"fur", {0.9f, 0.4f, 0.1f, 1}}}}};
    return d;
}

// Keeps the latest cat, the log of its signals and the connections that fill the log.
class SkeletonAnimationTest : public parlor::test::EngineTest {
public:
    SkeletonAnimation* Make(std::shared_ptr<const SkeletonData> data = Cat()) {
        object = engine->Scenes().ActiveScene().CreateObject("Cat");
        auto* s = object->AddComponent<SkeletonAnimation>();
        // Must come before `GetAnimationState`, which throws `std::logic_error` on a component
        // without data.
        s->Initialize(std::move(data));
        auto& state = s->GetAnimationState();
        // The listeners are in place before any animation is set, so the first start is logged
        // too, under frame 0.
        connections.Add(state.Start().Connect([this](TrackEntry& e) { log.push_back(Frame() + " start " + e.AnimationName()); }));
        connections.Add(state.Complete().Connect([this](TrackEntry& e) { log.push_back(Frame() + " complete " + e.AnimationName()); }));
        connections.Add(state.End().Connect([this](TrackEntry& e) { log.push_back(Frame() + " end " + e.AnimationName()); }));
        connections.Add(s->Event().Connect([this](const std::string& e) { log.push_back(Frame() + " event " + e); }));
        return s;
    }
    std::string Frame() const { return std::to_string(engine->GetTime().FrameCount()); }
    // Height of bone 1, the body, read from its computed matrix and not from its local position,
    // so it includes the root.
    float BodyY(SkeletonAnimation* s) { return s->GetSkeleton().BoneMatrices()[1].ty; }

    GameObject* object = nullptr;
    std::vector<std::string> log;
    ConnectionSet connections;
};

TEST_F(SkeletonAnimationTest, EventAndCompletionAtTheirTimesThenTheQueuedAnimationStarts) {
    SkeletonAnimation* s = Make();
    auto jump = s->GetAnimationState().SetAnimation(0, "jump", false);
    // With delay 0 the entry begins when the one before it ends.
    auto idle = s->GetAnimationState().AddAnimation(0, "idle", true, 0);
    Tick(60);
    // On frame 30 the old entry completes and ends before the new one starts, and the event at
    // time 0 of "idle" is raised in that same frame. "blink" follows 0.5 s later.
    std::vector<std::string> expected = {"0 start jump", "15 event hit", "30 complete jump", "30 end jump",
                                         "30 start idle", "30 event loop", "60 event blink"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(jump->IsComplete() && jump->HasEnded());
    EXPECT_EQ(s->GetAnimationState().GetCurrent(0), idle);
    EXPECT_NEAR(idle->AnimationTime(), 0.5f, 1e-5f);
}

TEST_F(SkeletonAnimationTest, AnimationKeysPoseTheBonesOverCodesPose) {
    SkeletonAnimation* s = Make();
    s->GetAnimationState().SetAnimation(0, "jump", false);
    s->GetSkeleton().FindBone("body")->position.x = 3;  // moved by code, as a platform spreads a bone
    Tick(15);
    EXPECT_NEAR(BodyY(s), 2.0f, 1e-4f);  // set-up 1 plus the key's 1
    // Code's x of 3 outlasts the animation, whose keys have no x offset; adding the paw's own 0.5
    // gives 3.5.
    EXPECT_NEAR(s->GetSkeleton().BoneMatrices()[2].tx, 3.5f, 1e-5f);  // the paw follows its parent
    Tick(15);
    EXPECT_NEAR(BodyY(s), 1.0f, 1e-4f);
    Tick(10);
    EXPECT_NEAR(BodyY(s), 1.0f, 1e-4f);  // a finished animation holds its last pose
    s->GetSkeleton().SetToSetupPose();
    // A step of zero length poses the skeleton anew without moving time, so the matrices show the
    // reset position.
    s->Step(0);
    EXPECT_NEAR(s->GetSkeleton().BoneMatrices()[1].tx, 0.0f, 1e-6f);
}

TEST_F(SkeletonAnimationTest, QueueDelaysStartTheNextEntryWhereAsked) {
    // A positive delay counts from the start of the entry before: 0.1 s is frame 6. Zero or less
    // counts from its end: 0.5 s - 0.25 s is frame 15. For a looping entry, the end is that of the
    // current loop, here frame 60.
    struct Case {
        const char* name;
        bool firstLoops;
        float delay;
        int startFrame;
    };
    const Case cases[] = {
        {"after the end", false, 0, 30},
        {"overlapping the end", false, -0.25f, 15},
        {"after a set time", false, 0.1f, 6},
        {"after the current loop", true, 0, 60},
    };
    for (const Case& c : cases) {
        // A new engine starts again at frame 0, which the expected start frames rely on.
        engine = std::make_unique<Engine>();
        log.clear();
        SkeletonAnimation* s = Make();
        s->GetAnimationState().SetAnimation(0, c.firstLoops ? "idle" : "jump", c.firstLoops);
        s->GetAnimationState().AddAnimation(0, "land", false, c.delay);
        // Runs past the latest expected start, frame 60.
        Tick(70);
        auto started = std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.ends_with("start land"); });
        // Must stop the test when nothing is found, because the iterator is dereferenced next.
        ASSERT_NE(started, log.end()) << c.name;
        EXPECT_EQ(*started, std::to_string(c.startFrame) + " start land") << c.name;
    }
}

TEST_F(SkeletonAnimationTest, AnEntryQueuedAfterItsStartTimeBeginsFromItsOwnStart) {
    SkeletonAnimation* s = Make();
    auto& state = s->GetAnimationState();
    state.SetAnimation(0, "jump", false);
    Tick(24);  // 0.4 s in
    auto land = state.AddAnimation(0, "land", false, -0.25f);  // would have started at 0.25 s
    Tick();  // begins with this frame, not 0.15 s into itself
    EXPECT_EQ(state.GetCurrent(0), land);
    EXPECT_NEAR(land->TrackTime(), 1.0 / 60, 1e-6);
    // With the tick above this makes 11 of land's 12 frames; the next tick completes it.
    Tick(10);
    EXPECT_FALSE(land->IsComplete());
    Tick();
    EXPECT_TRUE(land->IsComplete());
}

TEST_F(SkeletonAnimationTest, LoopsCompleteEveryCycleAndSettingReplacesAndDropsTheQueue) {
    SkeletonAnimation* s = Make();
    auto& state = s->GetAnimationState();
    state.SetAnimation(0, "idle", true);
    // Two loops of one second, and each completes without ending the entry.
    Tick(120);
    EXPECT_EQ(std::count(log.begin(), log.end(), "60 complete idle"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "120 complete idle"), 1);
    auto queued = state.AddAnimation(0, "jump", false, 0);
    log.clear();
    state.SetAnimation(0, "land", false);
    // Only the running entry signals its end. The queued "jump" never started, so it is dropped
    // without a line in the log, though it counts as ended.
    EXPECT_EQ(log, (std::vector<std::string>{"120 end idle", "120 start land"}));
    EXPECT_TRUE(queued->HasEnded());
    EXPECT_EQ(state.QueuedCount(0), 0u);
    // 30 frames outlast land's 12. With nothing queued behind it, the finished entry stays
    // current.
    Tick(30);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "land");
}

TEST_F(SkeletonAnimationTest, TimeScalesMultiply) {
    // The event lies at 0.25 s, or 15 frames, divided by the product of the three scales. A
    // product of 2 gives 7.5, so the event comes with frame 8, the first to reach it; 0.5 * 2 * 1
    // cancels out to 15.
    struct Case {
        float component, state, entry;
        int hitFrame;
    };
    for (Case c : {Case{1, 1, 1, 15}, Case{2, 1, 1, 8}, Case{1, 0.5f, 1, 30}, Case{1, 1, 3, 5}, Case{0.5f, 2, 1, 15}}) {
        engine = std::make_unique<Engine>();
        log.clear();
        SkeletonAnimation* s = Make();
        s->timeScale = c.component;
        s->GetAnimationState().timeScale = c.state;
        s->GetAnimationState().SetAnimation(0, "jump", false)->timeScale = c.entry;
        Tick(40);
        auto hit = std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.ends_with("event hit"); });
        ASSERT_NE(hit, log.end());
        EXPECT_EQ(*hit, std::to_string(c.hitFrame) + " event hit") << c.component << " " << c.state << " " << c.entry;
    }
}

TEST_F(SkeletonAnimationTest, ListenersMaySetAnimationsOnCompletion) {
    SkeletonAnimation* s = Make();
    auto& state = s->GetAnimationState();
    auto entry = state.SetAnimation(0, "land", false);
    // The callback replaces the very entry whose completion is being signalled and switches off
    // its object, both in the middle of a step. The new animation must still be current afterwards
    // and have started exactly once.
    Connection hide = entry->Complete().Connect([&] {
        state.SetAnimation(0, "jump", false);
        object->SetActive(false);
    });
    // land lasts 0.2 s, so it completes on the last of these 12 frames.
    Tick(12);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "jump");
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(std::count(log.begin(), log.end(), "12 start jump"), 1);
}

TEST_F(SkeletonAnimationTest, EmptyAnimationBlendsTheTrackOutOverItsMix) {
    SkeletonAnimation* s = Make();
    auto& state = s->GetAnimationState();
    state.SetAnimation(0, "jump", false);
    Tick(15);  // body at its highest
    // The empty animation takes over the track while the old pose fades over 0.1 s, which is 6
    // frames. After 3 frames half of the 1 unit offset is left, so the body is at 1.5.
    state.SetEmptyAnimation(0, 0.1f);
    Tick(3);
    EXPECT_NEAR(BodyY(s), 1.5f, 0.02f);  // half way out
    Tick(3);
    EXPECT_NEAR(BodyY(s), 1.0f, 1e-5f);
    // An empty entry is still the current one; it is told apart by having no animation.
    EXPECT_EQ(state.GetCurrent(0)->Animation(), nullptr);
}

TEST_F(SkeletonAnimationTest, SlotColoursSkinsAndAnimatedAlpha) {
    SkeletonAnimation* s = Make();
    Skeleton& skeleton = s->GetSkeleton();
    Skeleton::Slot* fur = skeleton.FindSlot("fur");
    ASSERT_NE(fur, nullptr);
    s->GetAnimationState().SetAnimation(0, "land", false);
    fur->color = {0.2f, 0.3f, 0.4f, 1};  // set by code: the animation keeps the colour, scales the alpha
    // 0.1 s into the 0.2 s fade. The faded alpha is kept in `animAlpha`, apart from `color`, so
    // code's colour comes through unchanged.
    Tick(6);
    EXPECT_EQ(fur->color, (Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_NEAR(fur->animAlpha, 0.5f, 1e-4f);
    EXPECT_TRUE(skeleton.SetSkin("ginger"));
    // Puts the chosen skin's colour in place of the one set by code.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(fur->color, (Color{0.9f, 0.4f, 0.1f, 1}));
    // An unknown skin is refused and the previous one stays selected.
    EXPECT_FALSE(skeleton.SetSkin("tabby"));
    EXPECT_EQ(skeleton.SkinName(), "ginger");
    // "default" is not among the cat's skins, yet it is accepted and brings back the colours of
    // the slots themselves.
    EXPECT_TRUE(skeleton.SetSkin("default"));
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(fur->color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(skeleton.FindSlot("tail"), nullptr);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationIsLoggedAndLeavesTheTrack) {
    ConsoleCapture console;
    SkeletonAnimation* s = Make();
    auto& state = s->GetAnimationState();
    auto jump = state.SetAnimation(0, "jump", false);
    // An unknown name returns null and leaves both the running entry and the queue as they were.
    EXPECT_EQ(state.SetAnimation(0, "sleep", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "sleep", true, 0), nullptr);
    EXPECT_TRUE(console.Contains("SkeletonAnimationMissing: \"sleep\" in \"cat\""));
    EXPECT_EQ(state.GetCurrent(0), jump);
    EXPECT_EQ(state.QueuedCount(0), 0u);
}

TEST_F(SkeletonAnimationTest, DurationsComeFromTheData) {
    SkeletonAnimation* s = Make();
    EXPECT_EQ(s->Data().FindAnimation("jump")->duration, 0.5f);
    EXPECT_EQ(s->Data().FindAnimation("missing"), nullptr);
    auto hand = BuiltInSkeletons::PointingHand();
    // These are the names by which callers start the hand's animations, so they must exist in the
    // built-in data.
    for (const char* name : {"appear", "tap", "idle", "disappear"}) EXPECT_NE(hand->FindAnimation(name), nullptr) << name;
}

TEST_F(SkeletonAnimationTest, UninitializedComponentRefusesItsParts) {
    // Built without `Make`, which would initialize the component.
    object = engine->Scenes().ActiveScene().CreateObject("Bare");
    auto* s = object->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(s->IsValid());
    EXPECT_THROW(s->GetAnimationState(), std::logic_error);
    Tick();  // steps and draws nothing
}

TEST(SkeletonDataTest, ValidateRejectsBrokenData) {
    struct Case {
        const char* name;
        // Each function breaks one rule in its own copy of the cat. The cat has three bones and
        // two slots, so bone 7 and slot 5 do not exist.
        void (*spoil)(SkeletonData&);
    };
    const Case cases[] = {
        {"parent after child", [](SkeletonData& d) { d.bones[1].parent = 2; }},
        {"slot on no bone", [](SkeletonData& d) { d.slots[0].bone = 7; }},
        {"duplicate bone", [](SkeletonData& d) { d.bones[2].name = "body"; }},
        {"negative duration", [](SkeletonData& d) { d.animations[0].duration = -1; }},
        {"events out of order", [](SkeletonData& d) { d.animations[1].events = {{0.5f, "b"}, {0.1f, "a"}}; }},
        {"keys out of order", [](SkeletonData& d) { std::swap(d.animations[0].bones[0].keys[0], d.animations[0].bones[0].keys[2]); }},
        {"timeline on no slot", [](SkeletonData& d) { d.animations[2].slots[0].slot = 5; }},
        {"skin on unknown slot", [](SkeletonData& d) { d.skins[0].slotColors[0].first = "tail"; }},
    };
    for (const Case& c : cases) {
        SkeletonData data = *Cat();
        // Shows that the copy was valid before `spoil`, so the exception that follows is due to
        // that change.
        EXPECT_NO_THROW(data.Validate());
        c.spoil(data);
        EXPECT_THROW(data.Validate(), std::invalid_argument) << c.name;
    }
}

TEST(SkeletonDrawingTest, WorldSkeletonDrawsItsSlotsThroughTheCamera) {
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    scene.CreateObject("Camera")->AddComponent<Camera>();  // 192 pixels per unit, origin at the centre
    GameObject* cat = scene.CreateObject("Cat");
    cat->GetTransform().SetLocalPosition({1, 0, 0});
    auto* s = cat->AddComponent<SkeletonAnimation>();
    s->Initialize(Cat());
    DrawList list;
    // No tick comes first, so the cat is drawn in its set-up pose.
    BuildDrawList(engine, list, 1080, 1920);
    // One item per slot, in slot order: fur, then paw.
    ASSERT_EQ(list.Size(), 2u);
    const DrawItem& fur = list.Items()[0];
    EXPECT_EQ(fur.sprite, "rounded_rect");
    // The fur box, 2 by 1 units, centred on the body bone at (1, 1) in the world.
    EXPECT_NEAR(fur.corners[0].x, 540, 0.01f);
    EXPECT_NEAR(fur.corners[0].y, 960 - 192 * 0.5f, 0.01f);
    EXPECT_NEAR(fur.corners[2].x, 540 + 384, 0.01f);
    EXPECT_NEAR(fur.corners[2].y, 960 - 192 * 1.5f, 0.01f);
    EXPECT_EQ(fur.color, (Color{1, 0.5f, 0, 1}));
}

TEST(SkeletonDrawingTest, UiHandPointsItsFingertipAtThePivotAndFadesIn) {
    test::UiTestScene ui;
    GameObject* handObject = ui.Box(ui.canvasObject, "Hand", {0, 0}, {10, 10});
    auto* hand = handObject->AddComponent<SkeletonGraphic>();
    hand->Initialize(BuiltInSkeletons::PointingHand());
    auto& state = hand->GetAnimationState();
    state.SetAnimation(0, "appear", false);
    // Queued with delay 0, so the tap follows as soon as the hand has appeared.
    state.AddAnimation(0, "tap", true, 0);
    ui.Tick(1);
    const DrawList& early = ui.Draw();
    ASSERT_FALSE(early.Items().empty());
    // Copied out now, because `ui.Draw()` is called again before the two alphas are compared.
    float earlyAlpha = early.Items().back().color.a;
    ui.Tick(14);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "tap");
    ui.Tick(6);  // 0.1 s into the tap: the fingertip nears the pivot, the middle of the window
    const DrawList& list = ui.Draw();
    const DrawItem& finger = list.Items().back();
    EXPECT_EQ(finger.mode, ImageMode::Sliced);
    EXPECT_GT(finger.color.a, earlyAlpha);
    // Screen y grows downwards, so the smallest of the four values is the finger's topmost point,
    // whichever corner the rotation puts there.
    float tipY = std::min({finger.corners[0].y, finger.corners[1].y, finger.corners[2].y, finger.corners[3].y});
    EXPECT_GT(tipY, 960 - 10);  // at most a little above the pivot (the hand hovers below-right)
    EXPECT_LT(tipY, 960 + 40);
    // Every shape of the hand lies below the fingertip on screen.
    for (const DrawItem& item : list.Items())
        for (const Vector2& corner : item.corners) EXPECT_GT(corner.y, 960 - 60);
}

}  // namespace
}  // namespace engine
