/*
 * Checks the widget that holds the lines of a board: which line a touch picks, how a line is taken
 * out while it flies, where the grid sits and how mistake colours are cleared. Touches are world
 * positions, and a picked line stays under the pointer until ResetSelectedLine drops it. In the
 * flight test an arrow leaves in this order: the tap command, RemoveWidget, the launch animation,
 * and DestroyWidget at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ARABoardFixture.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAResetAttemptsCommand.h"

namespace parlor::arrowsaway {
namespace {

using test::MakeLevel;

// Arrows 1 and 3 would launch; arrow 0 is blocked by arrow 2. Each is two cells pointing right.
std::shared_ptr<ARALevelData> ZonesLevel() {
    return MakeLevel(6, 3, {{{1, 0}, {0, 0}}, {{1, 2}, {0, 2}}, {{3, 0}, {3, 1}}, {{5, 1}, {4, 1}}});
}

class ARALinesWidgetTest : public test::ARABoardTest {
protected:
    // Puts the line's segment from (0, y) to (1, y) around the origin of the tests' frame; the
    // lines a case does not name go far away.
    void Place(std::int32_t id, float y) { Line(id).GetGameObject().GetTransform().SetPosition(Origin() + engine::Vector3{1, y, 0}); }
    engine::Vector3 Origin() const { return {100, 100, 0}; }
};

TEST_F(ARALinesWidgetTest, TheNarrowZoneOfAnArrowThatWouldNotLaunchWinsOverTheWideZoneOfOneThatWould) {
    ASSERT_TRUE(Show(ZonesLevel()));
    ARALinesWidget& lines = *Lines();
    constexpr std::int32_t Blocked = 0, Free = 1, Free2 = 3;
    // The narrow zone ends just below 0.5: at 0.4 the blocked arrow is pressed although the free
    // one is 0.1 away, while exactly 0.5 misses. The wide zone, for arrows that would launch,
    // includes 1.0 and excludes 1.25. In the second case the touch is 0.625 from the blocked
    // arrow, outside its zone, so the free one at 1.0 is pressed.
    struct Case {
        const char* name;
        std::vector<std::pair<std::int32_t, float>> placed;  // arrow, row
        float touchY;
        std::optional<std::int32_t> pressed;
        // Taps the blocked arrow before the touch. The level is shown once for all cases, so the
        // mark carries over to later ones; the cases that set it stand last.
        bool markBlockedFirst = false;
    };
    // Rows are eighths, so that the distances are exact.
    const Case cases[] = {
        {"0.4 from the blocked, 0.1 from the free", {{Blocked, 0}, {Free, 0.5f}}, 0.4f, Blocked},
        {"0.6 from the blocked, 1.0 from the free", {{Blocked, 0}, {Free, 1.625f}}, 0.625f, Free},
        {"exactly 0.5 from the blocked, 1.25 from the free", {{Blocked, 0}, {Free, 1.75f}}, 0.5f, std::nullopt},
        {"far from everything", {{Blocked, 0}, {Free, 3}}, 1.5f, std::nullopt},
        {"equal distances press the earlier", {{Free, 0}, {Free2, 0.5f}}, 0.25f, Free},
        {"equal distances, the earlier placed above", {{Free, 0.5f}, {Free2, 0}}, 0.25f, Free},
        {"a blocked arrow that cost an attempt keeps the narrow zone", {{Blocked, 0}, {Free, 3}}, 0.375f, Blocked, true},
        {"and gets no wide one", {{Blocked, 0}, {Free, 3}}, 0.75f, std::nullopt, true},
    };
    for (const Case& c : cases) {
        // Each line goes to a far spot of its own, which also undoes where the previous case put
        // it.
        for (std::int32_t id = 0; id < 4; ++id) Line(id).GetGameObject().GetTransform().SetPosition({-100.0f * static_cast<float>(id + 1), -100, 0});
        for (auto [id, y] : c.placed) Place(id, y);
        if (c.markBlockedFirst && !Level()->Grid->GetArrowById(Blocked)->AllowMistakes)
            ARATapCommandExtensions::ExecuteARATapCommand(Commands(), Blocked);
        // x = 0.5 is the middle of a placed segment, so the distance is just the difference
        // between touchY and the row.
        const bool hit = lines.TrySelectLine(Origin() + engine::Vector3{0.5f, c.touchY, 0}, {1, 2});
        EXPECT_EQ(hit, c.pressed.has_value()) << c.name;
        ARALineWidget* pressed = lines.LineUnderPointer();
        EXPECT_EQ(pressed ? std::optional<std::int32_t>(pressed->Arrow()->Id) : std::nullopt, c.pressed) << c.name;
        if (pressed) {
            EXPECT_EQ(pressed->LastScreenPosition(), engine::Vector2(1, 2)) << c.name;
            // Dropped without a click, so the arrow is not launched and the next case starts with
            // nothing under the pointer.
            lines.ResetSelectedLine(false);
        }
        Tick();
    }
}

TEST_F(ARALinesWidgetTest, AnArrowInFlightCannotBePressedAndTheRestStillCan) {
    ASSERT_TRUE(Show(ZonesLevel()));
    ARALinesWidget& lines = *Lines();
    ARALineWidget& flying = Line(1);
    const engine::Vector3 head = flying.GetGameObject().GetTransform().Position();
    ARATapCommandExtensions::ExecuteARATapCommand(Commands(), 1);
    // The reference taken above stays usable: RemoveWidget ends the lookup by id and the hit test
    // but leaves the widget alive for its flight, until DestroyWidget.
    lines.RemoveWidget(flying);
    auto launch = flying.AnimateLaunch();
    Tick(2);
    EXPECT_FALSE(lines.TrySelectLine(head, {}));
    EXPECT_EQ(lines.TryGetArrowWidgetById(1), nullptr);
    EXPECT_EQ(lines.LineWidgets().size(), 3u);
    EXPECT_TRUE(lines.TrySelectLine(Line(3).GetGameObject().GetTransform().Position(), {}));
    EXPECT_EQ(lines.LineUnderPointer(), &Line(3));
    lines.ResetSelectedLine(false);
    FramesUntilDone(launch);
    EXPECT_TRUE(launch.IsCompletedSuccessfully());
    lines.DestroyWidget(flying);
}

TEST_F(ARALinesWidgetTest, AFourByThreeGridIsCentredOnItsParentAndTheLinesSitOnTheirHeadCells) {
    ASSERT_TRUE(Show(MakeLevel(4, 3, {{{1, 0}, {0, 0}}, {{3, 2}, {3, 1}}})));
    ARALinesWidget& lines = *Lines();
    // The middle of four columns is (4 - 1) / 2 = 1.5 cells from the first and that of three rows
    // (3 - 1) / 2 = 1, so cell (0, 0) lies at (-1.5, -1).
    EXPECT_EQ(lines.GetGameObject().GetTransform().LocalPosition(), engine::Vector3(-1.5f, -1, 0));
    const engine::Vector3 parent = lines.GetGameObject().Parent()->GetTransform().Position();
    EXPECT_EQ(lines.GetWorldPositionForPosition({0, 0}), parent + engine::Vector3(-1.5f, -1, 0));
    EXPECT_EQ(Line(1).GetGameObject().GetTransform().Position(), lines.GetWorldPositionForPosition({3, 2}));
    IBoosterHighlightable* highlighted = nullptr;
    ASSERT_TRUE(lines.TryGetById(*Level()->Grid->GetArrowById(1), highlighted));
    EXPECT_EQ(highlighted, static_cast<IBoosterHighlightable*>(&Line(1)));
    EXPECT_EQ(lines.TryGetArrowWidget(nullptr), nullptr);
}

TEST_F(ARALinesWidgetTest, ResetAttemptsTakesTheMistakeColourOffTheLinesItNamesInThreeFrames) {
    ASSERT_TRUE(Show(ZonesLevel()));
    ARALinesWidget& lines = *Lines();
    ARATapCommandExtensions::ExecuteARATapCommand(Commands(), 0);
    Line(0).AnimateArrowIsBlocked();
    Tick(12);
    ASSERT_TRUE(test::Near(Line(0).Line()->GetColor(), Colors().MistakeColor()));

    ARAResetAttemptsCommand& reset = ARAResetAttemptsCommandExtensions::GetARAResetAttemptsCommand(Commands());
    std::shared_ptr<const ARAResetAttemptsCommand::Status> status;
    ASSERT_TRUE(reset.CanExecute(status, true));
    // Copied before Execute, because the view is updated afterwards from the ids that were marked
    // before the reset.
    const std::vector<std::int32_t> marked = status->ArrowsToUpdate;
    ASSERT_EQ(marked, std::vector<std::int32_t>{0});
    reset.Execute();
    // An id without a line is passed over.
    lines.ResetAttempts({marked[0], 99});
    Tick(3);
    EXPECT_TRUE(test::Near(Line(0).Line()->GetColor(), Colors().Color()));
    EXPECT_TRUE(test::Near(Line(0).Head()->GetColor(), Colors().Color()));
}

}  // namespace
}  // namespace parlor::arrowsaway
