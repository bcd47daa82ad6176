/*
 * Checks how a device profile is judged to be a tablet, first as a pure rule over a table of
 * made-up screens, then through a live component. The table calls the static rule directly and
 * needs no engine. The fixture test adds the service to an object in the active scene and gives it
 * a profile before asking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Services/DeviceDetectionService/DeviceDetectionService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

// With the default size class of 0 the screen measures and the handheld flag decide; the rows
// below that pass another class follow that class instead, whatever the measures say.
engine::DeviceProfile Device(std::string name, int width, int height, float dpi, bool handheld = true, int androidSizeClass = 0) {
    engine::DeviceProfile profile;
    profile.name = std::move(name);
    profile.width = width;
    profile.height = height;
    profile.dpi = dpi;
    profile.isHandheld = handheld;
    profile.androidScreenSizeClass = androidSizeClass;
    return profile;
}

TEST(DeviceDetectionServiceTest, TabletsOverATableOfDevices) {
    struct Case {
        engine::DeviceProfile device;
        bool tablet;
    };
    // Inches are the pixel diagonal over the dpi. A 1080x2400 screen has a diagonal of about 2632
    // pixels, so 500 dpi gives 5.3 inches, under the 5.5 limit, and 440 gives 6.0, over it. A
    // density of 0 gives no size and so no tablet. Class 0x14 keeps its low four bits, 4, which is
    // the extra large class.
    const std::vector<Case> cases = {
        {Device("1536x2048 tablet", 1536, 2048, 264), true},
        {Device("1536x2900, long side counts", 1536, 2900, 264), true},
        {Device("1200x1920, aspect 1.6", 1200, 1920, 240), true},
        {Device("landscape 1920x1200", 1920, 1200, 240), true},
        {Device("1080x2400 phone, 5.3 inch", 1080, 2400, 500), false},
        {Device("1080x2400 phone, 6 inch", 1080, 2400, 440), true},  // the density rule's 5.5 inches
        {Device("1080x2400 at low density, 7.2 inch", 1080, 2400, 365), true},
        {Device("1080x2400 without a density", 1080, 2400, 0), false},
        {Device("750x1334 phone", 750, 1334, 326), false},
        {Device("desktop window", 1536, 2048, 96, /*handheld*/ false), false},
        {Device("small Android with a large size class", 720, 1280, 320, true, 3), true},
        {Device("Android extra large class, masked", 1080, 1920, 400, true, 0x14), true},
        {Device("large Android screen reporting normal", 1536, 2048, 264, true, 2), false},
        {Device("Android, not a handheld", 1200, 1920, 240, false, 4), true},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceDetectionService::IsTabletDevice(c.device), c.tablet) << c.device.name;
}

class DeviceDetectionServiceFixture : public test::EngineTest {};

TEST_F(DeviceDetectionServiceFixture, TheAnswerIsComputedOnceForTheRun) {
    auto* service = engine->Scenes().ActiveScene().CreateObject("Device")->AddComponent<DeviceDetectionService>();
    service->SetDevice(Device("tablet", 1536, 2048, 264));
    EXPECT_TRUE(service->IsTablet());
    service->SetDevice(Device("phone", 1080, 2400, 440));
    EXPECT_TRUE(service->IsTablet()) << "cached";
}

}  // namespace
}  // namespace parlor
