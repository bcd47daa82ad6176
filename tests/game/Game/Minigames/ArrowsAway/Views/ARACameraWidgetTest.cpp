/*
 * Checks how the arrows board's camera picks its orthographic size and moves between sizes. The
 * height term is a static calculation and is tested on plain numbers, while the other tests show a
 * small 3 x 2 grid and work on the board's own camera widget. There, Setup feeds in the config and
 * grid size, the initial and level sizes follow from them, and the animations start from those
 * sizes. The last test also watches the size cached by the camera manager, which can differ from
 * the engine camera's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ARABoardFixture.h"
#include "Game/Core/Camera/GameCameraConfig.h"
#include "engine/world/Camera.h"

namespace parlor::arrowsaway {
namespace {

using test::MakeLevel;

TEST(ARACameraWidgetSizeTest, TheHeightTermDividesHalfTheGridByTheScreenLeftBetweenTheBarsAndStaysPositive) {
    struct Case {
        const char* name;
        float rows, screen, top, bottom, expected;
    };
    const float floor = ARACameraWidget::MinFreeHeightFraction;
    // Worked through for the first row: the bars take 540 of 1920, leaving a share of 0.71875, and
    // half of 20 rows is 10, so the size is 10 / 0.71875 = 13.913. In the last three rows that
    // share would be zero, negative or a division by zero, so MinFreeHeightFraction takes its
    // place and the size stays finite.
    const Case cases[] = {
        {"a tall grid between the bars", 20, 1920, 240, 300, 13.913f},
        {"no bars", 10, 1920, 0, 0, 5},
        {"bars that leave nothing", 20, 1920, 1000, 920, 10 / floor},
        {"bars taller than the screen", 20, 1920, 1500, 1200, 10 / floor},
        {"no screen height", 20, 0, 0, 0, 10 / floor},
    };
    for (const Case& c : cases) {
        const float size = ARACameraWidget::CalculateCameraSizeByHeight(c.rows, c.screen, c.top, c.bottom);
        EXPECT_NEAR(size, c.expected, 1e-3f) << c.name;
        EXPECT_TRUE(std::isfinite(size) && size > 0) << c.name;
    }
}

class ARACameraWidgetTest : public test::ARABoardTest {
protected:
    // A 3 x 2 grid: narrower than any sensible minimum width.
    void ShowNarrow() { ASSERT_TRUE(Show(MakeLevel(3, 2, {{{1, 0}, {0, 0}}, {{1, 1}, {0, 1}}}))); }
};

TEST_F(ARACameraWidgetTest, TheWidthTermUsesTheMinimumWidthAndOnlyAPositiveMinimumSizeRaisesIt) {
    ShowNarrow();
    ARACameraWidget& camera = *Camera();
    const float aspect = camera.CameraAspectRatio();
    ASSERT_GT(aspect, 0);
    struct Case {
        float minCameraSize;
        float expected;
    };
    GameCameraConfig config;
    config.MinWidth = 7;
    const float byWidth = 7 / (2 * aspect);
    // Setup runs again for each case because it is what snaps the current size. A minimum of -1 or
    // 0 counts as unset, and half of byWidth is positive but too small to matter, so only 50
    // replaces the width's own result.
    for (const Case c : {Case{-1, byWidth}, Case{0, byWidth}, Case{byWidth / 2, byWidth}, Case{50, 50}}) {
        config.MinCameraSize = c.minCameraSize;
        camera.Setup(&config, camera.CameraViewConfig(), 3, 2, 0, 0);
        EXPECT_NEAR(camera.CalculateCameraSizeByWidth(3), c.expected, 1e-4f) << "minimum size " << c.minCameraSize;
        EXPECT_NEAR(camera.VerticalCameraSizeInitial(), c.expected, 1e-4f) << "setting the parameters snaps to the initial size";
        EXPECT_NEAR(camera.VerticalCameraSize(), c.expected, 1e-4f);
    }
    config.MinCameraSize = -1;
    camera.Setup(&config, camera.CameraViewConfig(), 3, 2, 0, 0);
    EXPECT_NEAR(camera.VerticalCameraSizeForLevel(), byWidth, 1e-4f) << "a grid narrower than the minimum width is framed by it";
    camera.Setup(nullptr, camera.CameraViewConfig(), 3, 2, 0, 0);
    EXPECT_FLOAT_EQ(camera.CalculateCameraSizeByWidth(3), 5) << "without a camera config";
}

TEST_F(ARACameraWidgetTest, TheOpeningZoomStartsCloserThanTheInitialSizeAndEasesOutToTheFramedGridIn35Frames) {
    ShowNarrow();
    ARACameraWidget& camera = *Camera();
    const float from = camera.VerticalCameraSizeInitial() / 1.8f;
    const float to = camera.VerticalCameraSizeForLevel() * 1.1f;
    camera.AnimateZoomOut();
    EXPECT_NEAR(camera.VerticalCameraSize(), from, 1e-4f) << "set at once";
    for (int frame = 1; frame <= 35; ++frame) {
        Tick();
        const float t = static_cast<float>(frame) / 35;
        // The tick comes before the check, so frame 1 is already one step in. At frame 7, t is 0.2
        // and the ease is 1 - 0.8 * 0.8 = 0.36 of the way; at frame 35 it is exactly 1.
        const float outQuad = 1 - (1 - t) * (1 - t);
        EXPECT_NEAR(camera.VerticalCameraSize(), from + (to - from) * outQuad, 1e-3f) << "frame " << frame;
    }
    EXPECT_NEAR(camera.VerticalCameraSize(), to, 1e-4f);
    Tick(5);
    EXPECT_NEAR(camera.VerticalCameraSize(), to, 1e-4f) << "it stays";
}

TEST_F(ARACameraWidgetTest, AnimatingToTheCurrentSizeChangesAndRefreshesNothing) {
    ShowNarrow();
    ARACameraWidget& camera = *Camera();
    CameraManager& manager = *Manager();
    engine::Camera& game = *manager.Camera();
    const float cached = manager.CameraSize();
    // The camera moved without the manager hearing of it, as the zoom tweens do.
    game.SetOrthographicSize(cached + 1);
    // The stale cache is the detector here: had this call refreshed the manager, its size would
    // now read cached + 1.
    camera.AnimateCameraTo(cached + 1);
    EXPECT_FLOAT_EQ(game.OrthographicSize(), cached + 1);
    EXPECT_FLOAT_EQ(manager.CameraSize(), cached) << "the current size refreshes nothing";
    camera.AnimateCameraTo(cached + 2);
    EXPECT_FLOAT_EQ(game.OrthographicSize(), cached + 2) << "a new size is set at once";
    EXPECT_FLOAT_EQ(manager.CameraSize(), cached + 2) << "and the manager re-reads it";
}

}  // namespace
}  // namespace parlor::arrowsaway
