/*
 * Checks three small overlay widgets by adding them to objects in the active scene. The gradient
 * test installs a device with a top inset before Boot, so the inset is in place when the layout is
 * worked out. The flash and slider tests drive the widget's own methods, advance frames with Tick
 * where time matters, and read the outcome back from the engine component underneath.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "Contexts/GlobalContext.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Ui/Components/SliderWidget.h"
#include "Ui/Components/UiFlashViewWidget.h"
#include "Ui/Components/UiGradientsViewWidget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "support/GlobalContextFixture.h"

namespace parlor {
namespace {

class UiOverlayWidgetsTest : public test::FrameworkServicesTest {
public:
    // SetCurrent is static, so a device set by one test would outlive it; going back to the
    // default keeps later tests on the usual layout.
    ~UiOverlayWidgetsTest() override { engine::DeviceProfile::SetCurrent(engine::DeviceProfile::Default()); }

    // A 1080 x 1920 device whose top inset is 80 canvas units.
    void BootWithTopInset() {
        engine::DeviceProfile device = engine::DeviceProfile::Default();
        device.safeInsets.top = 80;
        engine::DeviceProfile::SetCurrent(device);
        AddService<SafeAreaService>();
        Boot();
    }
    engine::GameObject* Object(const char* name) { return engine->Scenes().ActiveScene().CreateObject(name); }
};

TEST_F(UiOverlayWidgetsTest, GradientsAreTheirHudPartPlusTheSafeAreaInset) {
    BootWithTopInset();
    engine::GameObject* o = Object("Gradients");
    auto* top = o->CreateChild("Top")->EnsureRectTransform();
    auto* bottom = o->CreateChild("Bottom")->EnsureRectTransform();
    top->SetSizeDelta({1080, 10});
    bottom->SetSizeDelta({1080, 10});
    auto* widget = o->AddComponent<UiGradientsViewWidget>();
    widget->SetGradients(top, bottom);
    EXPECT_THROW(widget->TopHeight(), std::logic_error);
    try {
        widget->BottomHeight();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "UiGradientsViewWidget.BottomHeight accessed before UpdateLayout was called");
    }

    widget->InitAbstract(Context());
    widget->Setup(false);
    // TopHeight leaves the inset out while the rect includes it: 194 + 80 = 274 here and, after
    // Setup(true), 310 + 80 = 390. The bottom rect is as high as BottomHeight itself, 280.
    EXPECT_FLOAT_EQ(widget->TopHeight(), 194);
    EXPECT_FLOAT_EQ(widget->BottomHeight(), 280);
    EXPECT_EQ(top->SizeDelta(), engine::Vector2(1080, 274));
    EXPECT_EQ(bottom->SizeDelta(), engine::Vector2(1080, 280));

    widget->Setup(true);
    EXPECT_FLOAT_EQ(widget->TopHeight(), 310);
    EXPECT_EQ(top->SizeDelta(), engine::Vector2(1080, 390));
}

TEST_F(UiOverlayWidgetsTest, AFlashRisesAndFallsAndASecondOneRestartsFromTheCurrentAlpha) {
    Boot();
    engine::GameObject* o = Object("Flash");
    auto* group = o->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    auto* flash = o->AddComponent<UiFlashViewWidget>();
    flash->SetFlash(group);
    flash->Setup();
    ASSERT_NE(flash->Params(), nullptr);

    flash->AnimateFlash();
    float peak = 0;
    // The alpha has risen and is already falling when these 15 ticks are over, so the maximum is
    // sampled on each tick instead of being read at the end.
    for (int i = 0; i < 15; ++i) {
        Tick();
        peak = std::max(peak, group->Alpha());
    }
    EXPECT_NEAR(peak, 1, 0.01f);
    float falling = group->Alpha();
    ASSERT_GT(falling, 0.05f);
    ASSERT_LT(falling, 0.95f);
    flash->AnimateFlash();  // within 1/3 s: up again from where it stands
    Tick(2);
    EXPECT_GT(group->Alpha(), falling);
    Tick(40);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(flash->IsFlashing());

    flash->AnimateFlash();
    Tick(2);
    // Destroyed two ticks into a running flash: the ticks that follow would write to a dead
    // CanvasGroup if the animation outlived its object.
    engine->Destroy(o);
    Tick(2);  // the flash dies with its object
}

TEST_F(UiOverlayWidgetsTest, TheSliderWidgetIsItsSlidersProgress) {
    Boot();
    engine::GameObject* o = Object("Slider");
    auto* slider = o->AddComponent<engine::Slider>();
    auto* widget = o->AddComponent<SliderWidget>();
    widget->SetSlider(slider);
    widget->SetMaxValue(20);
    widget->SetProgress(12);
    EXPECT_FLOAT_EQ(slider->Value(), 12);
    EXPECT_FLOAT_EQ(widget->MaxValue(), 20);
    // Progress is capped at the maximum: 30 against 20 reads back as 20.
    widget->SetProgress(30);
    EXPECT_FLOAT_EQ(widget->Progress(), 20);
}

}  // namespace
}  // namespace parlor
