/*
 * Drives the tray's item container and platform widgets directly, without a tray around them, and
 * measures the result tick by tick. The container tests start a move with PlayTrayMove, advance
 * the engine with Tick, then compare positions and callback counts. The platform test goes through
 * the registered templates and reads the skeleton's bones and animation track 0. Frame counts rest
 * on one tick being a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Game/Minigames/TripleMatch/Views/TRMTrayItemContainerWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayPlatformSkeleton.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayPlatformWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMViewTemplates.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace parlor::triplematch {
namespace {

class TRMTrayPiecesTest : public parlor::test::EngineTest {
protected:
    TRMTrayItemContainerWidget& Container(engine::Vector3 at = {}) {
        auto* container = engine->Scenes().ActiveScene().CreateObject("Container")->AddComponent<TRMTrayItemContainerWidget>();
        container->GetTransform().SetPosition(at);
        return *container;
    }
    engine::Vector3 At(const TRMTrayItemContainerWidget& c) const { return c.GetTransform().Position(); }
};

// Ten ticks for one slot-to-slot move, which is why the path test below expects its legs to end on
// frames 10, 20 and 30.
constexpr float Leg = 10.0f / 60.0f;

TEST_F(TRMTrayPiecesTest, AHopPeaksHalfwayAboveTheLineAndLandsExactly) {
    // The hop's shape over its value: highest halfway, on the straight line at both ends.
    const engine::Vector3 from{0, 0, 0}, to{0.9f, 0, 0.2f};
    const engine::Vector3 mid = TRMTrayItemContainerWidget::HopPosition(from, to, 0.5f, 0.05f);
    EXPECT_NEAR(mid.x, 0.45f, 1e-6f);
    EXPECT_NEAR(mid.z, 0.1f + 0.05f, 1e-6f);
    // At t = 0.25 the straight line stands at z = 0.05, so the hop must add less than 0.0499
    // there; a flat raised plateau would fail.
    for (float t : {0.25f, 0.75f})
        EXPECT_LT(TRMTrayItemContainerWidget::HopPosition(from, to, t, 0.05f).z - 0.2f * t, 0.05f - 1e-4f) << t;

    // Played: it arrives on the target and calls back once.
    TRMTrayItemContainerWidget& c = Container(from);
    int arrived = 0;
    c.PlayTrayMove(to, Leg, 0, 0.05f, [&] { ++arrived; });
    float highest = 0;
    for (int frame = 0; frame < 10; ++frame) {
        Tick();
        // The height of the line is worked out from the x reached, not from the frame number, so
        // this holds whatever easing the move uses. At x = 0.45 the line is at 0.1.
        highest = std::max(highest, At(c).z - 0.2f * (At(c).x / 0.9f));
    }
    EXPECT_NEAR(highest, 0.05f, 0.003f) << "the hop height above the line";
    EXPECT_EQ(At(c), to);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(c.IsMoving());
}

TEST_F(TRMTrayPiecesTest, AnInterruptedHopNeverCallsBackAndTheNextStartsWhereItStopped) {
    TRMTrayItemContainerWidget& c = Container();
    int first = 0, second = 0;
    c.PlayTrayMove(engine::Vector3{0.9f, 0, 0}, Leg, 0, 0.05f, [&] { ++first; });
    // Four of the ten ticks, so the first hop is still in the air when the second one replaces it.
    Tick(4);
    const engine::Vector3 stopped = At(c);
    ASSERT_GT(stopped.x, 0.0f);
    c.PlayTrayMove(engine::Vector3{-0.9f, 0, 0}, Leg, 0, 0, [&] { ++second; });
    Tick();
    EXPECT_LT(At(c).x, stopped.x) << "from where it stood, toward the new target";
    // With the tick above this makes 21, more than two full legs, so a late callback from the
    // interrupted hop would show up in the count.
    Tick(20);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(At(c), (engine::Vector3{-0.9f, 0, 0}));
}

TEST_F(TRMTrayPiecesTest, APathOfThreeLegsCallsBackAfterEachAndLastsThreeLegs) {
    TRMTrayItemContainerWidget& c = Container({2.7f, 0, 0});
    const std::vector<engine::Vector3> path{{1.8f, 0, 0}, {0.9f, 0, 0}, {0, 0, 0}};
    std::vector<std::pair<int, int>> calls;  // leg, frame
    // Declared ahead of the move because the callback captures it by reference and must read the
    // loop's current value.
    int frame = 0;
    c.PlayTrayMove(path, Leg, 0, 0.05f, [&](int leg) { calls.emplace_back(leg, frame); });
    for (frame = 1; frame <= 30; ++frame) Tick();
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 10}, {1, 20}, {2, 30}}));
    EXPECT_EQ(At(c), path.back());
    EXPECT_FALSE(c.IsMoving());
}

TEST_F(TRMTrayPiecesTest, PlatformBonesSpreadBySlotAndAnimationsPlayByName) {
    TRMViewTemplates::Register(engine->Templates());
    std::vector<float> offsets;
    TRMTrayPlatformWidget* last = nullptr;
    for (int i = 0; i < 7; ++i) {
        auto* platform = engine->Templates().Instantiate(TRMViewTemplates::Platform, nullptr)->GetComponent<TRMTrayPlatformWidget>();
        platform->Setup(i, 7);
        platform->Setup(i, 7);  // a second set-up does not spread twice
        engine::Skeleton::Bone* bone = platform->GetTemplate().skeletonAnimation->GetSkeleton().FindBone(TRMTrayPlatformSkeleton::PadBone);
        // Subtracting the bone's set-up position leaves just the spread that Setup added.
        offsets.push_back(bone->position.x - bone->data->position.x);
        last = platform;
    }
    // The spread is symmetric about the middle slot: slot 0 gets -0.009, slot 3 gets 0 and slot 6
    // gets 0.009.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(offsets[static_cast<size_t>(i)], 0.003f * static_cast<float>(i - 3), 1e-7f) << "slot " << i;

    engine::AnimationState& state = last->GetTemplate().skeletonAnimation->GetAnimationState();
    last->PlayLastCell();
    ASSERT_TRUE(state.GetCurrent(0));
    EXPECT_EQ(state.GetCurrent(0)->Animation()->name, TRMTrayPlatformSkeleton::LastCell);
    EXPECT_TRUE(state.GetCurrent(0)->loop);
    last->PlayAnimation("");  // an empty name plays nothing
    EXPECT_EQ(state.GetCurrent(0)->Animation()->name, TRMTrayPlatformSkeleton::LastCell);
    last->PlayItemAdded();
    EXPECT_EQ(state.GetCurrent(0)->Animation()->name, TRMTrayPlatformSkeleton::ItemAdded);
    EXPECT_FALSE(state.GetCurrent(0)->loop);
    last->StopLastCell();
    Tick(12);
    // Both an empty track and an entry that carries no animation count as faded out.
    EXPECT_TRUE(!state.GetCurrent(0) || !state.GetCurrent(0)->Animation()) << "faded to no animation";
}

}  // namespace
}  // namespace parlor::triplematch
