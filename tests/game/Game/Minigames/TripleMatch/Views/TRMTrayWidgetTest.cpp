/*
 * Runs the whole tray frame by frame through collecting, shifting, merging, removing and ejecting
 * items, and checks when each step happens. Collect starts a flight and changes the slot list at
 * once, while positions, animations and callbacks follow over later ticks. The tests therefore
 * check the order of kinds before ticking and record the first frame of each visible change after
 * it. The expected frames build on each other: a landing at 19 starts either the settle, over at
 * 31, or a merge, which leaves the list at 27. Fill brings the tray to a resting state first, so
 * that older motion doesn't blur the counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Game/Minigames/TripleMatch/Views/TRMTrayItemContainerWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayPlatformSkeleton.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayPlatformWidget.h"
#include "TRMTrayHarness.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/TrailRenderer.h"

namespace parlor::triplematch::test {
namespace {

// Gives an empty string both when track 0 has no entry and when its entry has no animation, so a
// platform that has faded out compares equal to "".
std::string PlatformAnimation(const TRMTrayPlatformWidget& platform) {
    auto entry = platform.GetTemplate().skeletonAnimation->GetAnimationState().GetCurrent(0);
    return entry && entry->Animation() ? entry->Animation()->name : "";
}

class TRMTrayWidgetTest : public TRMTrayTest {
protected:
    // Collects the kinds one after another and lets each land and settle.
    void Fill(const std::string& kinds) {
        // Each item is waited for before the next is made, so flights never overlap. No models are
        // named for merging, so even "AABC" just stands in the tray. A failed assertion here
        // leaves Fill but not the calling test.
        for (char kind : kinds) {
            engine::Task<void> done = Collect(MakeItem(kind, {0, 0, 3}));
            ASSERT_TRUE(TickUntil([&] { return done.IsCompleted(); }, 120));
        }
        Tick(40);  // every shift over
    }
    // The first frame (counted from now) at which each container's position changes, over `frames`.
    std::map<TRMTrayItemContainerWidget*, int> FirstMoves(const std::vector<TRMTrayItemContainerWidget*>& watched, int frames) {
        std::map<TRMTrayItemContainerWidget*, engine::Vector3> start;
        std::map<TRMTrayItemContainerWidget*, int> moved;
        for (auto* c : watched) start[c] = c->GetTransform().Position();
        for (int frame = 1; frame <= frames; ++frame) {
            Tick();
            for (auto* c : watched)
                if (!moved.count(c) && !(c->GetTransform().Position() == start[c])) moved[c] = frame;
        }
        return moved;
    }
};

TEST_F(TRMTrayWidgetTest, PlatformsStandInARowAndCapacityNeedsThemAndAFreeSlot) {
    // With false the tray is left without platforms, so the capacity can be checked before and
    // after Prepare.
    MakeTray(false);
    EXPECT_FALSE(tray->HasVisualCapacity()) << "no platforms yet";
    engine::Task<void> prepared = tray->Prepare();
    Tick();
    ASSERT_TRUE(prepared.IsCompleted());
    ASSERT_EQ(tray->Platforms().size(), 7u);
    for (int i = 1; i < 7; ++i) {
        const engine::Vector3 step = tray->GetPlatformPosition(i) - tray->GetPlatformPosition(i - 1);
        EXPECT_NEAR(step.Length(), 0.9f, 1e-5f);
    }
    // Index 3 is the middle of seven, so it has three platforms on either side and must share the
    // tray's x.
    EXPECT_NEAR(tray->GetPlatformPosition(3).x, tray->GetTransform().Position().x, 1e-5f) << "centred on the tray";
    EXPECT_TRUE(tray->HasVisualCapacity());
    Fill("ABCDEFG");
    EXPECT_EQ(tray->Slots().Count(), 7);
    EXPECT_FALSE(tray->HasVisualCapacity()) << "seven containers";
}

TEST_F(TRMTrayWidgetTest, TheFlightRisesSixFramesToScaleOnePointFourThenFallsThirteenAndSettlesFourAndEight) {
    MakeTray();
    HarnessItem& item = MakeItem('A', {1, 0, 3});
    int callbacks = 0;
    engine::Task<void> done = Collect(item, {}, [&] { ++callbacks; });
    ASSERT_TRUE(item.trayParent) << "the item is in its container at once";
    TRMTrayItemContainerWidget* container = tray->Containers().front();
    EXPECT_EQ(container->State, TRMTrayCellState::MovingToTray);
    EXPECT_EQ(container->CellIndex, 0);
    EXPECT_NEAR(item.GetTransform().LocalScale().x, 1.0f, 1e-6f);

    // Indexed by the number of ticks since Collect, so scale[6] is the value after the sixth tick;
    // element 0 is left unused.
    std::vector<float> scale(40), z(40);
    int landedAt = -1, inTrayAt = -1, doneAt = -1;
    // Turned in the first 6 frames to the config's slot turn (45, -180, 0) and its own (none).
    const engine::Quaternion slotTurn = engine::Quaternion::Euler({45, -180, 0});
    for (int frame = 1; frame < 40; ++frame) {
        Tick();
        // A quaternion and its negative describe the same turn, so the absolute dot product is
        // compared: 1 means the same orientation.
        const float turned = std::abs(engine::Quaternion::Dot(item.rotation, slotTurn));
        if (frame == 5) {
            EXPECT_LT(turned, 0.9999f);
        } else if (frame == 6) {
            EXPECT_NEAR(turned, 1.0f, 1e-5f);
        }
        scale[static_cast<size_t>(frame)] = item.GetTransform().LocalScale().x;
        z[static_cast<size_t>(frame)] = item.GetTransform().LocalPosition().z;
        // The checks below zero keep the first frame on which each state is seen; later frames
        // don't overwrite it.
        if (landedAt < 0 && PlatformAnimation(*tray->Platforms()[0]) == TRMTrayPlatformSkeleton::ItemAdded) landedAt = frame;
        if (inTrayAt < 0 && container->State == TRMTrayCellState::InTray) inTrayAt = frame;
        if (doneAt < 0 && done.IsCompleted()) doneAt = frame;
    }
    // Fitted into the slot box (0.1, 0.2) by extents 0.3: 0.1 / 0.6.
    const float s = 0.1f / 0.6f;
    // The rise covers frames 1 to 6 and the fall frames 7 to 19, where the scale ends at s, about
    // 0.167.
    EXPECT_NEAR(scale[6], 1.4f, 1e-4f);
    EXPECT_LT(scale[5], 1.4f);
    // Just after the peak the scale must lie strictly between the two ends, which rules out a snap
    // to the slot size.
    EXPECT_GT(scale[7], s);
    EXPECT_LT(scale[7], 1.4f);
    EXPECT_NEAR(scale[19], s, 1e-4f);
    EXPECT_EQ(landedAt, 19) << "the platform reacts as the item lands";
    // The settle: 4 frames out along the forward axis by 0.05, 8 back.
    EXPECT_NEAR(z[23] - z[19], -0.05f, 1e-4f);
    EXPECT_NEAR(z[31], z[19], 1e-4f);
    // Frame 27 is halfway through the eight frames back, so the item must still be off its resting
    // place; landing at 19 plus 4 plus 8 gives the 31 below.
    EXPECT_GT(std::abs(z[27] - z[19]), 1e-4f);
    EXPECT_EQ(inTrayAt, 31) << "in the tray once settled";
    EXPECT_EQ(doneAt, 31);
    EXPECT_EQ(callbacks, 1) << "after landing, nothing to shift";
    EXPECT_EQ(PlatformAnimation(*tray->Platforms()[0]), TRMTrayPlatformSkeleton::ItemAdded);
}

TEST_F(TRMTrayWidgetTest, AFlyingItemDrawsARibbonThatGoesWhenItHasSettledAndNoTemplateMeansNone) {
    struct Case {
        const char* name;
        bool withTrail;
    };
    for (const Case c : {Case{"shipped tray", true}, Case{"tray without a trail", false}}) {
        SCOPED_TRACE(c.name);
        MakeTray();
        // Replaces the templates after the platforms are made but before the flight starts,
        // leaving the last two entries empty. The flight must then go on without a ribbon.
        if (!c.withTrail) tray->SetTemplates({{TRMViewTemplates::ItemContainer}, {TRMViewTemplates::Platform}, {}, {}});
        HarnessItem& item = MakeItem('A', {1, 0, 3});
        engine::Task<void> done = Collect(item);
        std::size_t mostPoints = 0;
        bool emittedThroughout = true;
        // Stops one frame short of the landing at 19, so the ribbon has to be present and emitting
        // in each sampled frame.
        for (int frame = 1; frame <= 18; ++frame) {
            Tick();
            const auto ribbons = item.GetGameObject().GetComponentsInChildren<engine::TrailRenderer>(true);
            // No ribbon, or more than one, clears the flag. This lets one comparison after the
            // loop serve both cases, since the tray without a trail must end with false.
            if (ribbons.size() != 1) {
                emittedThroughout = false;
                continue;
            }
            emittedThroughout = emittedThroughout && ribbons.front()->Emitting();
            mostPoints = std::max(mostPoints, ribbons.front()->Points().size());
        }
        EXPECT_EQ(emittedThroughout, c.withTrail);
        if (c.withTrail) {
            EXPECT_GE(mostPoints, 5u) << "the ribbon follows the item as the camera sees it";
        }
        ASSERT_TRUE(TickUntil([&] { return done.IsCompleted(); }, 60));
        Tick();
        EXPECT_TRUE(item.GetGameObject().GetComponentsInChildren<engine::TrailRenderer>(true).empty()) << "gone once settled";
        // The old tray goes before the next round makes its own, so the two cases don't share a
        // scene.
        engine->Destroy(&tray->GetGameObject());
        Tick();
    }
}

TEST_F(TRMTrayWidgetTest, AKindAlreadyPresentGoesAfterItsLastAndTheRightHandItemsShiftFromFrameTwoThreeApart) {
    MakeTray();
    Fill("ABCD");
    // Taken before the new A goes in, so indices 1, 2 and 3 keep meaning B, C and D after the
    // tray's own list has changed.
    const std::vector<TRMTrayItemContainerWidget*> before = tray->Containers();
    int callbacks = 0, callbackAt = -1, frame = 0;
    engine::Task<void> done = Collect(MakeItem('A', {0, 0, 3}), {}, [&] {
        ++callbacks;
        callbackAt = frame;
    });
    // The order is already final before the first tick, although B, C and D still stand on their
    // old platforms.
    EXPECT_EQ(Kinds(), "AABCD");
    const std::vector<TRMTrayItemContainerWidget*> shifted{before[1], before[2], before[3]};
    std::map<TRMTrayItemContainerWidget*, int> moves;
    std::map<TRMTrayItemContainerWidget*, engine::Vector3> start;
    for (auto* c : shifted) start[c] = c->GetTransform().Position();
    for (frame = 1; frame <= 60; ++frame) {
        Tick();
        // A motion shows in the position one tick after it starts, hence the minus one: C is first
        // seen displaced on frame 6 and is recorded as starting on 5.
        for (auto* c : shifted)
            if (!moves.count(c) && !(c->GetTransform().Position() == start[c])) moves[c] = frame - 1;  // started the frame before
    }
    EXPECT_EQ(moves[before[1]], 2);
    EXPECT_EQ(moves[before[2]], 5);
    EXPECT_EQ(moves[before[3]], 8);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(before[static_cast<size_t>(i)]->CellIndex, i + 1);
        EXPECT_NEAR((before[static_cast<size_t>(i)]->GetTransform().Position() - tray->GetPlatformPosition(i + 1)).Length(), 0, 1e-5f);
    }
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(callbacks, 1);
    // Landing at 19 plus the settle of 4 and 8 frames. The last shift starts on 8 and takes ten
    // frames, so it is over well before.
    EXPECT_EQ(callbackAt, 31) << "once landed and settled, the shifts long started";
    // Platform 4 is where D arrived from platform 3, so it shows the moved animation and not the
    // one for an added item.
    EXPECT_EQ(PlatformAnimation(*tray->Platforms()[4]), TRMTrayPlatformSkeleton::ItemMoved);
}

TEST_F(TRMTrayWidgetTest, ThreeMergeFromTheMiddleAndTheRestClosesTheGapLegByLeg) {
    MakeTray();
    Fill("AABC");
    std::vector<TRMTrayItemContainerWidget*> before = tray->Containers();
    HarnessItem& a3 = MakeItem('A', {0, 0, 3});
    int callbacks = 0, callbackAt = -1, frame = 0;
    // The three models named here are the ones to merge, and the one still in flight is among
    // them. Their containers are marked at once, before anything has landed.
    engine::Task<void> done = Collect(a3, {models[0], models[1], a3.model}, [&] {
        ++callbacks;
        callbackAt = frame;
    });
    EXPECT_EQ(Kinds(), "AAABC");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tray->Containers()[static_cast<size_t>(i)]->State, TRMTrayCellState::WillBeMerged);
    // A fourth A meanwhile would go to the end.
    EXPECT_EQ(tray->Slots().InsertionPoint(TRMGameItemType::Item1), 5);

    // Indices from before the insertion: B was on slot 2 and C on slot 3. Collecting the third A
    // pushes them to 3 and 4, from where the compaction brings them back.
    TRMTrayItemContainerWidget* b = before[2];
    TRMTrayItemContainerWidget* c = before[3];
    // The reference turns empty when its container is destroyed, so the loop can notice that
    // without touching a dead object. B and C survive the merge, so plain pointers are enough for
    // them.
    engine::Ref<TRMTrayItemContainerWidget> merged(tray->Containers()[0]);
    int leftListAt = -1, destroyedAt = -1;
    size_t burstAtCollapse = 0;
    std::vector<int> bLegs, cStarts;
    engine::Vector3 cAt = c->GetTransform().Position();
    int cMoves = 0;
    for (frame = 1; frame <= 90; ++frame) {
        Tick();
        // The list drops from five containers to two when the three merging ones leave it
        // together.
        if (leftListAt < 0 && tray->Slots().Count() == 2) leftListAt = frame;
        if (destroyedAt < 0 && !merged) {
            destroyedAt = frame;
            // Read on the same tick the container is found gone, because the burst's particles may
            // have died out by the end of the loop.
            burstAtCollapse = tray->GetGameObject().GetComponentInChildren<engine::ParticleEmitter>(true)->ParticleCount();
        }
        // Starts of C's motion after the merge's compaction.
        const engine::Vector3 now = c->GetTransform().Position();
        // The check on leftListAt keeps C's earlier shift to the right out of the result. It must
        // come first, because cMoves counts only when the conditions before it hold, and just the
        // first motion is recorded.
        if (leftListAt > 0 && !(now == cAt) && cMoves++ == 0) cStarts.push_back(frame - 1);
        cAt = now;
        // B reaching platform 2, then 1, then 0.
        const int nextSlot = 2 - static_cast<int>(bLegs.size());
        // The slot looked for follows from the legs already seen: 2 with none, 1 after one, 0
        // after two, then -1, which ends the search. A platform is therefore recorded once even if
        // B stays on it.
        if (leftListAt > 0 && nextSlot >= 0 && (b->GetTransform().Position() - tray->GetPlatformPosition(nextSlot)).Length() < 1e-4f) bLegs.push_back(frame);
    }
    EXPECT_EQ(callbacks, 1);
    // With a merge the callback comes at the landing itself, not after a settle as for a plain
    // item, which would be frame 31.
    EXPECT_EQ(callbackAt, 19) << "the jumps start as the third lands";
    EXPECT_EQ(leftListAt, 27) << "8 frames into the merge";
    EXPECT_EQ(Kinds(), "BC");
    // B goes three slots left in three 10-frame legs, starting at once; C starts 3 frames later.
    EXPECT_EQ(bLegs, (std::vector<int>{37, 47, 57}));
    ASSERT_EQ(cStarts.size(), 1u);
    // Three frames of stagger after the list closed up at 27; B started at 27 itself, so its legs
    // end at 37, 47 and 57.
    EXPECT_EQ(cStarts[0], 30);
    EXPECT_EQ(b->CellIndex, 0);
    EXPECT_EQ(c->CellIndex, 1);
    EXPECT_NEAR((c->GetTransform().Position() - tray->GetPlatformPosition(1)).Length(), 0, 1e-5f);
    // Jumps 14, lean-out within them, then the collapse of 5 frames: destroyed with the match haptic.
    EXPECT_EQ(destroyedAt, 19 + 14 + 5);
    EXPECT_GT(burstAtCollapse, 0u) << "the burst plays at the collapse point";
    EXPECT_EQ(std::count(haptics->played.begin(), haptics->played.end(), HapticEffect::TRM_GameItemMatch), 1);
    EXPECT_TRUE(done.IsCompleted());
    // Items are numbered in the order they were made: 0 and 1 are the first two As, 2 and 3 are B
    // and C, and 4 is the A collected last.
    for (int i : {0, 1, 4}) EXPECT_FALSE(items[static_cast<size_t>(i)]) << "the items went with their containers";
}

TEST_F(TRMTrayWidgetTest, TheLastPlatformLoopsWhileExactlyOneSlotIsFree) {
    MakeTray();
    TRMTrayPlatformWidget& last = *tray->Platforms().back();
    Fill("ABCDE");
    EXPECT_FALSE(tray->LastCellAnimationActive());
    Fill("F");
    EXPECT_TRUE(tray->LastCellAnimationActive());
    EXPECT_EQ(PlatformAnimation(last), TRMTrayPlatformSkeleton::LastCell);
    // Goes from six containers to five, so two slots are free and the loop has to stop. G brings
    // the count back to six and H fills the tray.
    tray->RemoveFromTray({models[0]});
    Tick(20);
    EXPECT_FALSE(tray->LastCellAnimationActive());
    EXPECT_EQ(PlatformAnimation(last), "") << "faded out";
    Fill("G");
    EXPECT_TRUE(tray->LastCellAnimationActive());
    Fill("H");
    EXPECT_FALSE(tray->LastCellAnimationActive()) << "full: no free slot to point at";
}

TEST_F(TRMTrayWidgetTest, TheMagnetDestroysItsContainersAtOnceAndTheRestCompacts) {
    MakeTray();
    Fill("ABCD");
    std::vector<TRMTrayItemContainerWidget*> before = tray->Containers();
    engine::Ref<TRMTrayItemContainerWidget> a(before[0]), c(before[2]);
    tray->RemoveFromTray({models[0], models[2]});
    // The list changes inside the call, while the containers are checked only after a tick.
    EXPECT_EQ(Kinds(), "BD");
    Tick();
    EXPECT_FALSE(a);
    EXPECT_FALSE(c);
    ITRMFieldItem* found = nullptr;
    EXPECT_FALSE(items[0]) << "destroyed with its container";
    EXPECT_FALSE(tray->TryGetWidgetByModel(models[0].get(), found));
    EXPECT_TRUE(tray->TryGetWidgetByModel(models[3].get(), found));
    // The cast to the interface is needed for a fair comparison, as the interface part of an
    // object may have another address than the object itself.
    EXPECT_EQ(found, static_cast<ITRMFieldItem*>(items[3].Get()));
    // D has the longest way, from slot 3 to slot 1: two legs of ten frames after a stagger of
    // three, 23 in all.
    Tick(40);
    EXPECT_EQ(before[1]->CellIndex, 0);
    EXPECT_EQ(before[3]->CellIndex, 1);
    EXPECT_NEAR((before[3]->GetTransform().Position() - tray->GetPlatformPosition(1)).Length(), 0, 1e-5f);
}

TEST_F(TRMTrayWidgetTest, TheEjectHandsItemsOutFourFramesApartAndTheRippleRunsEvenOnAnEmptyTray) {
    for (const std::string kinds : {"ABC", ""}) {
        MakeTray();
        Fill(kinds);
        std::vector<std::pair<int, int>> ejected;  // index, frame
        // Copied before the eject empties the list, so a container handed out can still be traced
        // back to its slot.
        std::vector<TRMTrayItemContainerWidget*> before = tray->Containers();
        int frame = 0;
        engine::Task<void> done = tray->PlayOnEject({}, [&](TRMTrayItemContainerWidget& container) {
            const auto at = std::find(before.begin(), before.end(), &container) - before.begin();
            ejected.emplace_back(static_cast<int>(at), frame);
        });
        EXPECT_EQ(tray->Slots().Count(), 0) << "the list is empty at once";
        std::vector<int> ripple(7, -1);
        int doneAt = -1;
        // Frame 0 is examined without a tick, because platform 0 starts its ripple within the
        // PlayOnEject call and must be recorded as 0.
        for (frame = 0; frame <= 40; ++frame) {
            if (frame > 0) Tick();
            for (size_t p = 0; p < 7; ++p)
                if (ripple[p] < 0 && PlatformAnimation(*tray->Platforms()[p]) == TRMTrayPlatformSkeleton::Eject) ripple[p] = frame;
            if (doneAt < 0 && done.IsCompleted()) doneAt = frame;
        }
        std::vector<std::pair<int, int>> expected;
        for (int i = 0; i < static_cast<int>(kinds.size()); ++i) expected.emplace_back(i, 6 + 4 * i);
        EXPECT_EQ(ejected, expected) << kinds;
        // The ripple starts on each platform in turn, filled or not, and reaches platform 6 on
        // frame 24.
        for (int p = 0; p < 7; ++p) EXPECT_EQ(ripple[static_cast<size_t>(p)], 4 * p) << "platform " << p;
        const int lastOut = kinds.empty() ? 0 : 6 + 4 * (static_cast<int>(kinds.size()) - 1);
        // The task ends ten frames after the last item is out: 14 + 10 = 24 for three items. For
        // an empty tray it ends at 10, while the ripple is still on its way.
        EXPECT_EQ(doneAt, lastOut + 10) << kinds;
        engine->Destroy(&tray->GetGameObject());
        Tick();
    }
}

TEST_F(TRMTrayWidgetTest, LeavingTheLevelMidMergeStopsEverythingSilently) {
    MakeTray();
    Fill("AAB");
    HarnessItem& third = MakeItem('A', {0, 0, 3});
    int callbacks = 0;
    engine::Task<void> done = Collect(third, {models[0], models[1], third.model}, [&] { ++callbacks; });
    // Frame 24 lies between the landing at 19, where the callback came, and frame 27, where the
    // three would leave the list.
    Tick(24);  // jumping, not yet out of the list
    engine->Destroy(&tray->GetGameObject());
    // Runs far past frame 38, where the collapse and its haptic would have come had the merge gone
    // on.
    Tick(60);
    EXPECT_TRUE(done.IsCanceled());
    EXPECT_EQ(callbacks, 1) << "the jumps had started";
    EXPECT_TRUE(haptics->played.empty()) << "no collapse after the tray went";
    for (const auto& item : items) EXPECT_FALSE(item) << "the items went with the tray";
}

}  // namespace
}  // namespace parlor::triplematch::test
