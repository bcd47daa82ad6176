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
    input.ApplyQueued();
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].first, 0);
    EXPECT_EQ(presses[0].second, (Vector2{10, 20}));
    EXPECT_EQ(presses[1].first, 1);
}

}  // namespace
