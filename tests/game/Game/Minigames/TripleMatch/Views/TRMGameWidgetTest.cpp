#include <gtest/gtest.h>

#include <cmath>

#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameWidget.h"

namespace parlor::triplematch {
namespace {

struct FitCase {
    const char* name;
    float current, configured, fieldWidth, aspect, minimum;
    float expected;
};

// The camera fit only grows: the largest of the configured size, the size that fits the field
// between side margins of 2 % and the minimum, unless the camera is already larger.
TEST(TRMGameWidgetTest, TheCameraFitKeepsTheLargerOfTheConfiguredAndTheFittingSizeAndNeverShrinks) {
    const FitCase cases[] = {
        {"tall screen: the configured size fits", 1, 1, 1.02f, 0.5625f, -1, 1},
        {"narrow screen: the field's width decides", 1, 1, 1.02f, 0.4f, -1, 1.02f / (0.4f * 0.96f * 2)},
        {"the camera's minimum wins", 1, 1, 1.02f, 0.5625f, 2.5f, 2.5f},
        {"already larger: unchanged", 4, 1, 1.02f, 0.4f, -1, 4},
        {"smaller than the configured size: grows to it", 0.5f, 1, 0.2f, 0.75f, -1, 1},
    };
    for (const FitCase& c : cases)
        EXPECT_FLOAT_EQ(TRMGameWidget::FitCameraSize(c.current, c.configured, c.fieldWidth, c.aspect, 0.02f, c.minimum), c.expected) << c.name;
}

TEST(TRMGameWidgetTest, TheTraySlotsNarrowToFitTheCameraButNeverWidenPastTheirDesign) {
    EXPECT_FLOAT_EQ(TRMGameWidget::TraySlotSpacing(1.125f, 0.02f, 7, 0.9f), 1.125f * 0.96f / 7);
    EXPECT_FLOAT_EQ(TRMGameWidget::TraySlotSpacing(100, 0.02f, 7, 0.9f), 0.9f);
    EXPECT_FLOAT_EQ(TRMGameWidget::TraySlotSpacing(1, 0.02f, 0, 0.9f), 0.9f);
}

// The one camera of the field: its pictures are the flat camera's world (x, y sin t + z cos t),
// its depth grows away from it, and a ray through a point's picture passes through the point.
TEST(TRMFieldCameraTest, PicturesDepthsAndRaysAgree) {
    const TRMFieldCamera camera = TRMFieldCamera::LookingAtOrigin(65, 1, 0.5625f);
    const float t = 65 * 3.14159265f / 180;
    const engine::Vector3 points[] = {{0, 0, 0}, {0.3f, 0.1f, -0.4f}, {-0.2f, 0.5f, 0.7f}};
    for (const engine::Vector3& p : points) {
        const engine::Vector2 picture = camera.Picture(p);
        EXPECT_NEAR(picture.x, p.x, 1e-5f);
        EXPECT_NEAR(picture.y, p.y * std::sin(t) + p.z * std::cos(t), 1e-5f);
        const engine::Vector2 screen{1080.0f / 2 + picture.x * 960, 1920.0f / 2 - picture.y * 960};
        const TRMFieldCamera::Ray ray = camera.ScreenPointToRay(screen, {1080, 1920});
        const float along = TRMFieldCamera::Dot(p - ray.origin, ray.direction);
        EXPECT_LT((ray.At(along) - p).Length(), 1e-4f);
    }
    // Farther along the view is deeper; a lift of 0.1 over the ground is a move toward the camera.
    EXPECT_GT(camera.Depth({0, 0, 1}), camera.Depth({0, 0, 0}));
    EXPECT_NEAR(camera.MoveToward(0.1f).y, -0.1f, 1e-5f);
}

}  // namespace
}  // namespace parlor::triplematch
