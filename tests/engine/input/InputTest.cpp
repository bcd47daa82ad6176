/*
 * Tests Input by itself, without an engine. Inject calls queue events, and each ApplyQueued plays
 * the part of one frame: it updates the held keys and touches and raises the press signals.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::Vector2;

TEST(InputTest, KeysAreHeldFromTheirPressToTheirReleaseAndPressOnce) {
    Input input;
    std::vector<int> pressed;
    auto connection = input.KeyPressed().Connect([&](int key) { pressed.push_back(key); });
    input.InjectKeyDown('a');
    input.InjectKeyDown('a');  // a held key the window reported again
    input.InjectKeyDown('d');
    input.ApplyQueued();
    EXPECT_TRUE(input.IsKeyDown('a'));
    EXPECT_TRUE(input.IsKeyDown('d'));
    EXPECT_FALSE(input.IsKeyDown('r'));
    // The repeated press of 'a' raised no second signal, because the key was already held.
    EXPECT_EQ(pressed, (std::vector<int>{'a', 'd'}));
    input.InjectKeyUp('a');
    input.ApplyQueued();
    EXPECT_FALSE(input.IsKeyDown('a'));
    EXPECT_FALSE(input.IsPointerDown(Input::MousePointer)) << "keys are not pointers";
}

TEST(InputTest, EachPointerPressIsReportedWithItsPosition) {
    Input input;
    std::vector<std::pair<int, Vector2>> presses;
    auto connection = input.PointerPressed().Connect([&](int id, Vector2 at) { presses.emplace_back(id, at); });
    input.InjectPointerDown(0, {10, 20});
    input.InjectPointerMove(0, {12, 22});
    input.InjectPointerUp(0, {12, 22});
    input.InjectPointerDown(1, {5, 6});
    // Pointer 0 is pressed, moved and released within this one call; its signal still carries the
    // press position {10, 20}, not the later {12, 22}.
    input.ApplyQueued();
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].first, 0);
    EXPECT_EQ(presses[0].second, (Vector2{10, 20}));
    EXPECT_EQ(presses[1].first, 1);
}

}  // namespace

TEST(InputTest, TouchesCarryTheirPhaseInTheFrame) {
    Input input;
    using Phase = Input::TouchPhase;
    // Pressed in the order 1, 0, so the sorting by id becomes visible.
    input.InjectPointerDown(1, {5, 6});
    input.InjectPointerDown(0, {10, 20});
    input.ApplyQueued();
    auto touches = input.Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].pointerId, 0) << "lowest id first";
    EXPECT_EQ(touches[0].phase, Phase::Began);
    EXPECT_EQ(touches[1].phase, Phase::Began);

    input.InjectPointerMove(0, {14, 20});
    // Moved depends on a change of position, not on a move event having arrived.
    input.InjectPointerMove(1, {5, 6});  // reported, but in the same place
    input.ApplyQueued();
    touches = input.Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, Phase::Moved);
    EXPECT_EQ(touches[0].position.x, 14);
    EXPECT_EQ(touches[1].phase, Phase::Stationary);

    input.ApplyQueued();
    EXPECT_EQ(input.Touches()[0].phase, Phase::Stationary) << "a frame without events holds still";

    input.InjectPointerUp(0, {14, 20});
    input.InjectPointerMove(2, {1, 1});  // a hovering mouse is no touch
    input.ApplyQueued();
    touches = input.Touches();
    // Pointer 0 is gone in the same frame as its release, and pointer 2 was not pressed, so only
    // pointer 1 is left.
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].pointerId, 1);
}
