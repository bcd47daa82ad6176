/*
 * Looks device profiles up by name and checks their pixel size, tablet flag, top inset and dpi,
 * the null returned for an unknown name, and the safe area derived from the insets.
 */
#include <gtest/gtest.h>

#include "engine/platform/DeviceProfile.h"

namespace {

using namespace engine;

TEST(DeviceProfileTest, ProfilesByName) {
    struct Case {
        const char* name;
        int width, height;
        bool tablet;
        int topInset;
    };
    for (Case c : {Case{"desktop", 1080, 1920, false, 0}, Case{"phone", 1080, 1920, false, 0},
                   Case{"phone-notch", 1170, 2532, false, 141}, Case{"tablet", 1536, 2048, true, 0}}) {
        const DeviceProfile* profile = DeviceProfile::Find(c.name);
        // Stops the test on an unknown name, since the checks below read through the pointer.
        ASSERT_NE(profile, nullptr) << c.name;
        EXPECT_EQ(profile->width, c.width) << c.name;
        EXPECT_EQ(profile->height, c.height) << c.name;
        EXPECT_EQ(profile->isTablet, c.tablet) << c.name;
        EXPECT_EQ(profile->safeInsets.top, c.topInset) << c.name;
        EXPECT_GT(profile->dpi, 0) << c.name;
    }
    EXPECT_EQ(DeviceProfile::Find("watch"), nullptr);
    EXPECT_EQ(DeviceProfile::Default().name, "desktop");
}

TEST(DeviceProfileTest, SafeAreaIsMeasuredFromTheBottom) {
    DeviceProfile::Rect area = DeviceProfile::Find("phone-notch")->SafeArea();
    EXPECT_EQ(area.x, 0);
    // The area starts above the bottom inset of 102, and its height loses both insets: 2532 - 141
    // - 102 = 2289.
    EXPECT_EQ(area.y, 102);
    EXPECT_EQ(area.width, 1170);
    EXPECT_EQ(area.height, 2532 - 141 - 102);
}

}  // namespace
