/*
 * Injects pointer presses into the event system's input and checks what a TouchPressWatch reports
 * when asked after a frame. A watch answers whether there has been a press since its last look,
 * not whether a finger is down, and each watch keeps its own place, so readers do not take presses
 * from one another. Input has to be injected before Tick and the watch asked after it.
 */
#include "Game/Core/Views/TouchPressWatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

class TouchPressWatchTest : public ::parlor::test::EngineTest {
protected:
    void SetUp() override {
        events = engine->Scenes().ActiveScene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        Tick();
    }
    engine::Input& Input() { return events->GetInput(); }

    engine::EventSystem* events = nullptr;
};

// What a watch that looks once a frame sees of each frame's input.
TEST_F(TouchPressWatchTest, EachPressIsSeenOnceAtTheFirstLookAfterIt) {
    struct Case {
        const char* name;
        std::vector<std::function<void(engine::Input&)>> frames;  // input injected before each frame
        // Has one entry per entry in `frames`; the test stops if the lengths differ.
        std::vector<bool> seen;                                   // the look after each frame
    };
    const auto down = [](engine::Input& input) { input.InjectPointerDown(0, {10, 10}); };
    const auto up = [](engine::Input& input) { input.InjectPointerUp(0, {10, 10}); };
    // Both events fall before the same frame, so by the time of the look the finger is already up
    // and just the count of presses can tell.
    const auto click = [&](engine::Input& input) {
        down(input);
        up(input);
    };
    const auto none = [](engine::Input&) {};
    const Case cases[] = {
        {"no press", {none, none}, {false, false}},
        {"pressed and let go within a frame", {click, none}, {true, false}},
        {"two clicks in one frame are one", {[&](engine::Input& input) {
                                                 click(input);
                                                 click(input);
                                             },
                                             none},
         {true, false}},
        {"a finger held over frames", {down, none, none, up, none}, {true, false, false, false, false}},
        {"a second finger while the first is down",
         {down, [](engine::Input& input) { input.InjectPointerDown(1, {20, 20}); }, none},
         {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases can end with a finger still down. Both are lifted and a frame is run
        // before the watch is made, so nothing from the last case counts in this one.
        Input().InjectPointerUp(0, {0, 0});
        Input().InjectPointerUp(1, {0, 0});
        Tick();
        TouchPressWatch watch = TouchPressWatch::FromNow();
        ASSERT_EQ(c.frames.size(), c.seen.size());
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            c.frames[i](Input());
            Tick();
            EXPECT_EQ(watch.TakePress(), c.seen[i]) << "frame " << i;
        }
    }
}

// Readers of one input each see a press once, whichever looks first or how often.
TEST_F(TouchPressWatchTest, EveryWatchSeesAPressOnceAndOnlyTheOnesAfterItWasMade) {
    Input().InjectPointerDown(0, {5, 5});
    Input().InjectPointerUp(0, {5, 5});
    Tick();
    // Made after the press yet still sees it, unlike the two from FromNow, which start at the
    // current count.
    TouchPressWatch before;  // counts from the input's first press
    TouchPressWatch first = TouchPressWatch::FromNow();
    TouchPressWatch second = TouchPressWatch::FromNow();
    EXPECT_TRUE(before.TakePress());
    EXPECT_FALSE(first.TakePress()) << "made after the press";

    Input().InjectPointerDown(0, {5, 5});
    Input().InjectPointerUp(0, {5, 5});
    Tick();
    EXPECT_TRUE(first.TakePress());
    EXPECT_FALSE(first.TakePress()) << "a second look in the same frame";
    EXPECT_TRUE(second.TakePress()) << "the first reader's look takes nothing from the second";
    // It has already taken the first press, so this is the second one, reported separately.
    EXPECT_TRUE(before.TakePress());
}

}  // namespace
}  // namespace parlor
