/*
 * Checks that the device's safe insets become canvas offsets and that screens and helpers fit
 * their rects with them. SafeAreaService computes the offsets in Init from the current device
 * profile, so the profile has to be set first. UiScreenCommon then applies them when its object
 * wakes, and SafeAreaHelper on its first frame. Objects are therefore created inactive,
 * configured, and only then activated.
 */
#include "Services/SafeAreaService/SafeAreaService.h"

#include <gtest/gtest.h>

#include "Services/SafeAreaService/SafeAreaHelper.h"
#include "Services/UiManagerService/UiManagerServiceService.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/ui/RectTransform.h"
#include "support/UiServicesFixture.h"

namespace parlor::safeareatest {

// 1440 x 3120 pixels, safe from y = 100 with a height of 2900.
engine::DeviceProfile TallPhone() {
    engine::DeviceProfile device;
    device.name = "tall";
    device.width = 1440;
    device.height = 3120;
    // The first number is the top inset, the second the bottom: 3120 - 100 - 2900 leaves 120 at
    // the top. On a canvas 1080 units wide the scale is 1080 / 1440 = 0.75, giving 75 at the
    // bottom and 90 at the top.
    device.safeInsets = {120, 100, 0, 0};
    return device;
}

class SafeAreaServiceTest : public test::UiServicesTest {
protected:
    void SetUp() override {
        // Has to come before Boot, which initialises the service from the current profile.
        engine::DeviceProfile::SetCurrent(TallPhone());
        Boot();
    }
    void TearDown() override {
        UiServicesTest::TearDown();
        // The current profile is shared by the whole process, so it is put back for the tests that
        // follow.
        engine::DeviceProfile::SetCurrent(engine::DeviceProfile::Default());
    }
    // A stretched rect under `parent`, asleep until the caller wakes it.
    engine::RectTransform* Rect(engine::GameObject& parent, const char* name) {
        engine::GameObject* object = parent.CreateChild(name);
        // Components added to an active object could wake at once, before the caller has given
        // them their rect and settings.
        object->SetActive(false);
        engine::RectTransform* rect = object->EnsureRectTransform();
        rect->StretchToParent();
        return rect;
    }
};

TEST_F(SafeAreaServiceTest, TheInsetsBecomeCanvasUnitsOfTheDevicesWidth) {
    struct Case {
        const char* name;
        engine::DeviceProfile device;
        float bottom, top;
    };
    engine::DeviceProfile notch = *engine::DeviceProfile::Find("phone-notch");
    // The bottom offset is positive and the top one negative, as both move their edge inwards. For
    // "phone-notch", 1170 pixels wide, 102 and 141 pixels become about 94.2 and 130.2 units.
    const Case cases[] = {
        {"no insets", engine::DeviceProfile::Default(), 0, 0},
        {"tall phone", TallPhone(), 75, -90},
        {"phone-notch", notch, 102 * 1080.0f / 1170, -141 * 1080.0f / 1170},
    };
    auto& service = Service<SafeAreaService>();
    for (const Case& c : cases) {
        engine::DeviceProfile::SetCurrent(c.device);
        // Running Init again makes the service take up the new profile; setting the profile alone
        // is not relied on.
        service.Init(Context());
        EXPECT_FLOAT_EQ(service.OffsetMin().y, c.bottom) << c.name;
        EXPECT_FLOAT_EQ(service.OffsetMax().y, c.top) << c.name;
        EXPECT_EQ(service.OffsetMin().x, 0.0f) << c.name;
        EXPECT_EQ(service.OffsetMax().x, 0.0f) << c.name;
    }
}

TEST_F(SafeAreaServiceTest, TheServiceStartsBeforeTheScreenStack) {
    const auto services = Context().Services();
    // Compares exact dynamic types. A type that is not found gives the list's size, so an absent
    // SafeAreaService cannot pass the check below.
    auto position = [&](const std::type_info& type) {
        for (std::size_t i = 0; i < services.size(); ++i)
            if (typeid(*services[i]) == type) return i;
        return services.size();
    };
    EXPECT_LT(position(typeid(SafeAreaService)), position(typeid(UiManagerServiceService)));
}

TEST_F(SafeAreaServiceTest, AScreenRectIsFittedWhenItsCommonPartWakes) {
    engine::RectTransform* rect = Rect(windowContainer->GetGameObject(), "Screen");
    auto* common = rect->GetGameObject().AddComponent<UiScreenCommon>();
    common->SetRt(rect);
    common->SetSafeAreaBottomScale(0.5f);
    rect->GetGameObject().SetActive(true);
    EXPECT_EQ(rect->OffsetMax(), engine::Vector2(0, -90));
    // The scale acts on the bottom alone: 75 * 0.5 = 37.5, while the top keeps its full -90.
    EXPECT_EQ(rect->OffsetMin(), engine::Vector2(0, 37.5f));
}

TEST_F(SafeAreaServiceTest, AHelperFitsItsRectUnlessAScreenAboveDoesAlready) {
    engine::RectTransform* screen = Rect(windowContainer->GetGameObject(), "Screen");
    screen->GetGameObject().AddComponent<UiScreenCommon>()->SetRt(screen);
    struct Case {
        const char* name;
        engine::GameObject* parent;
        bool ignoreIfNested;
        // Also decides the top: 0 means the helper left the rect alone, otherwise -90 is expected.
        float expectedBottom;
    };
    const Case cases[] = {
        {"alone", canvasRoot, true, 75},
        {"inside a fitted screen", &screen->GetGameObject(), true, 0},
        {"inside, told to fit anyway", &screen->GetGameObject(), false, 75},
    };
    // The screen wakes first, so it is already fitted when the nested helpers run. A nested rect
    // then stays at 0 relative to it, unless told to fit anyway.
    screen->GetGameObject().SetActive(true);
    for (const Case& c : cases) {
        engine::RectTransform* rect = Rect(*c.parent, c.name);
        rect->GetGameObject().AddComponent<SafeAreaHelper>()->SetIgnoreIfNested(c.ignoreIfNested);
        rect->GetGameObject().SetActive(true);
        Tick();  // the helper fits on its first frame
        EXPECT_EQ(rect->OffsetMin().y, c.expectedBottom) << c.name;
        EXPECT_EQ(rect->OffsetMax().y, c.expectedBottom == 0 ? 0 : -90) << c.name;
    }

    // With a target set, the helper fits that rect and leaves its own object's rect untouched.
    engine::RectTransform* target = Rect(*canvasRoot, "Target");
    target->GetGameObject().SetActive(true);
    engine::RectTransform* holder = Rect(*canvasRoot, "Holder");
    holder->GetGameObject().AddComponent<SafeAreaHelper>()->SetTargetRect(target);
    holder->GetGameObject().SetActive(true);
    Tick();
    EXPECT_EQ(target->OffsetMin().y, 75);
    EXPECT_EQ(holder->OffsetMin().y, 0);
}

}  // namespace parlor::safeareatest
