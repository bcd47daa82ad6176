/*
 * Checks how CameraManager turns a board's width and height into an orthographic camera size. The
 * parameterised cases cover the plain width fit and the best fit, with the manager's numbers and
 * the camera itself compared after each. Further tests keep content clear of the HUD's bars,
 * follow an animated resize with a second highlight camera, and apply JSON overrides to the
 * config. The size held by the manager is a cached copy, so after an animation it must be
 * refreshed before it agrees with the camera.
 */
#include "Game/Core/Camera/CameraManager.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Game/Core/Camera/GameCameraConfig.h"
#include "Game/Core/Camera/GameCameraConfigReference.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

class CameraManagerTest : public test::EngineTest {
protected:
    // The screen size fixes the aspect that the fit divides by: {1000, 2000} gives 0.5. The name
    // matters only where a test makes more than one camera.
    engine::Camera& MakeCamera(engine::Vector2 screen, const char* name = "Camera") {
        auto* camera = engine->Scenes().ActiveScene().CreateObject(name)->AddComponent<engine::Camera>();
        camera->SetScreenSize(screen);
        return *camera;
    }
};

struct SizeCase {
    const char* name;
    float minWidth, widthOffset, minCameraSize;
    engine::Vector2 screen;
    float boardWidth, boardHeight;  // height < 0: Prepare instead of PrepareBestFit
    float expected;
};

class CameraSizeTest : public CameraManagerTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(CameraSizeTest, FitsTheBoardWidth) {
    const SizeCase& c = GetParam();
    engine::Camera& camera = MakeCamera(c.screen);
    CameraManager manager(camera, c.minWidth, c.widthOffset, c.minCameraSize);
    if (c.boardHeight < 0)
        manager.Prepare(c.boardWidth);
    else
        manager.PrepareBestFit(c.boardWidth, c.boardHeight);
    EXPECT_NEAR(manager.CameraSize(), c.expected, 1e-4f);
    EXPECT_NEAR(camera.OrthographicSize(), c.expected, 1e-4f);
    // The orthographic size is half the visible height, so the height is twice the size and the
    // width is that height times the aspect.
    EXPECT_NEAR(manager.CameraHeight(), 2 * c.expected, 1e-4f);
    EXPECT_NEAR(manager.CameraWidth(), 2 * c.expected * c.screen.x / c.screen.y, 1e-4f);
    // The calculation alone must give the same number as Prepare, including the raise to the
    // minimum size. It takes no height, so best-fit cases leave it out.
    if (c.boardHeight < 0) {
        EXPECT_NEAR(manager.CalculateCameraSizeForWidth(c.boardWidth), c.expected, 1e-4f);
    }
}

// The offset counts five times only strictly inside the band: 0.65 and 0.76 themselves count it
// once. GoogleTest builds test names from the name field, so each must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraSizeTest,
    ::testing::Values(
        // aspect 0.5
        SizeCase{"NarrowBoardUsesTheMinimumWidth", 7, 0.8f, -1, {1000, 2000}, 5, -1, 7.8f},
        SizeCase{"WideBoardUsesItsWidth", 7, 0.8f, -1, {1000, 2000}, 9, -1, 9.8f},
        SizeCase{"MinimumSizeRaisesASmallSize", 3, 2, 6.5f, {1000, 2000}, 3, -1, 6.5f},
        SizeCase{"MinimumSizeBelowTheSizeChangesNothing", 7, 0.8f, 6.5f, {1000, 2000}, 5, -1, 7.8f},
        SizeCase{"MinusOneMeansNoMinimum", 3, 2, -1, {1000, 2000}, 3, -1, 5},
        SizeCase{"ZeroMeansNoMinimum", 3, 2, 0, {1000, 2000}, 3, -1, 5},
        // aspect 0.7 counts the offset five times: (4 + 7) / 1.4
        SizeCase{"TabletBandCountsTheOffsetFiveTimes", 7, 0.8f, -1, {700, 1000}, 5, -1, 11.0f / 1.4f},
        SizeCase{"LowerBandEdgeCountsItOnce", 7, 0.8f, -1, {650, 1000}, 5, -1, 7.8f / 1.3f},
        SizeCase{"UpperBandEdgeCountsItOnce", 7, 0.8f, -1, {760, 1000}, 5, -1, 7.8f / 1.52f},
        // best fit: the larger of the width fit and half the height
        SizeCase{"BestFitTallBoard", 7, 0.8f, -1, {1000, 2000}, 5, 20, 10},
        SizeCase{"BestFitWideBoard", 7, 0.8f, -1, {1000, 2000}, 9, 4, 9.8f},
        SizeCase{"BestFitStillHonoursTheMinimum", 3, 2, 12, {1000, 2000}, 3, 20, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// Content from contentBottom to contentTop shows between the HUD's bars: on screen, its top lies
// under the top bar and its bottom over the bottom bar, at any aspect; a camera moved up counts.
TEST_F(CameraManagerTest, PreparingBetweenBarsKeepsTheContentBetweenTheHudsBars) {
    struct Case {
        const char* name;
        engine::Vector2 screen;
        // The width, top and bottom are world units, while topUnits and bottomUnits are bar
        // heights in canvas units.
        float cameraY, width, top, bottom, topUnits, bottomUnits;
    };
    const Case cases[] = {
        {"a tall board at 9:16", {1080, 1920}, 0, 7, 8, -10, 132, 218},
        {"a tall board at 9:21", {1080, 2520}, 0, 7, 8, -10, 132, 218},
        {"a tall board on a 3:4 tablet", {1536, 2048}, 0, 7, 8, -10, 132, 218},
        {"a wide board: the width decides", {1080, 1920}, 0, 30, 2, -2, 132, 218},
        {"a camera above the board", {1080, 1920}, 3, 7, 5, -9, 240, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Camera& camera = MakeCamera(c.screen, c.name);
        camera.GetGameObject().GetTransform().SetPosition({0, c.cameraY, -10});
        CameraManager manager(camera, 7, 0.8f, -1);
        manager.PrepareBetweenBars(c.width, c.top, c.bottom, c.topUnits, c.bottomUnits);
        // The canvas keeps 1080 units across: a unit is screen.x / 1080 pixels.
        const float pixelsPerUnit = c.screen.x / 1080;
        const engine::Vector2 top = camera.WorldToScreenPoint({0, c.top, 0}), bottom = camera.WorldToScreenPoint({0, c.bottom, 0});
        // Screen y grows downwards, so the content's top needs the larger y. On the 1536-wide
        // tablet a unit is about 1.42 pixels, so 132 units put the limit near 188 pixels. The 0.01
        // absorbs rounding.
        EXPECT_GE(top.y + 0.01f, c.topUnits * pixelsPerUnit);
        EXPECT_LE(bottom.y - 0.01f, c.screen.y - c.bottomUnits * pixelsPerUnit);
        EXPECT_GE(manager.CameraWidth() + 1e-3f, c.width) << "never narrower than the width asks";
    }
    // At aspect 0.5 a canvas 1080 wide is 2160 high, and two bars of 1200 need 2400. No room is
    // left, and the result is 0 rather than a negative size.
    EXPECT_EQ(CameraManager::HalfHeightBetweenBars(0.5f, 4, -4, 1200, 1200), 0) << "bars that leave no screen";
}

TEST_F(CameraManagerTest, AnimatingEasesTheCameraAndLeavesTheCachedSizeUntilRefreshed) {
    engine::Camera& camera = MakeCamera({1000, 2000});
    engine::Camera& highlight = MakeCamera({1000, 2000}, "Highlight");
    GameCameraConfig config;
    CameraManager manager(camera, config, &camera, &highlight);
    // The position is set before Prepare because Prepare is expected to carry it over to the
    // highlight camera along with the size.
    camera.GetGameObject().GetTransform().SetPosition({1, 2, -10});
    manager.Prepare(5);
    EXPECT_FLOAT_EQ(highlight.OrthographicSize(), 7.8f);
    EXPECT_EQ(highlight.GetGameObject().GetTransform().Position(), (engine::Vector3{1, 2, -10}));

    manager.AnimateTo(9);
    EXPECT_FLOAT_EQ(highlight.OrthographicSize(), 9.8f) << "the highlight camera jumps to the target";
    Tick(3);
    EXPECT_GT(camera.OrthographicSize(), 7.8f);
    EXPECT_LT(camera.OrthographicSize(), 9.8f);
    // After 15 frames in all the ease has reached 9 + 0.8 = 9.8, yet the manager still reports the
    // 7.8 from Prepare until RefreshCachedValues reads the camera again.
    Tick(12);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 9.8f);
    EXPECT_FLOAT_EQ(manager.CameraSize(), 7.8f);
    manager.RefreshCachedValues();
    EXPECT_FLOAT_EQ(manager.CameraSize(), 9.8f);
    EXPECT_FLOAT_EQ(manager.CameraAspectRatio(), 0.5f);

    manager.EnableHighlightCamera(false);
    EXPECT_FALSE(highlight.GetGameObject().ActiveSelf());
    manager.EnableHighlightCamera(true);
    EXPECT_TRUE(highlight.GetGameObject().ActiveSelf());
}

TEST_F(CameraManagerTest, ConfigOverridesReplaceOnlyThePresentKeys) {
    GameCameraConfig config;
    // The unknown key is ignored without an error, and the two fields without a key keep their
    // defaults of 7 and 0.8.
    config.ApplyOverrides(nlohmann::json{{"MinCameraSize", 6.5}, {"Unknown", 1}});
    EXPECT_FLOAT_EQ(config.MinCameraSize, 6.5f);
    EXPECT_FLOAT_EQ(config.MinWidth, 7.0f);
    EXPECT_FLOAT_EQ(config.WidthOffset, 0.8f);
    config.ApplyOverrides(nlohmann::json{{"MinWidth", 9}, {"WidthOffset", 0.25}});
    EXPECT_FLOAT_EQ(config.MinWidth, 9.0f);
    EXPECT_FLOAT_EQ(config.WidthOffset, 0.25f);
    EXPECT_EQ(GameCameraConfig::FromGuid(Guid{}), nullptr) << "no config service";
    EXPECT_TRUE(GameCameraConfig::ToReference(nullptr).Uuid().IsEmpty());
}

}  // namespace
}  // namespace parlor
