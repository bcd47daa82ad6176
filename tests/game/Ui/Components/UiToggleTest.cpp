/*
 * Checks how a UiToggle ties an engine Toggle to its visuals, its click feedback and one stored
 * callback. The fixture builds the toggle with two elements and recording services; the tests then
 * change the state through Init or directly on the engine toggle. Comparing the counters shows
 * which effects come from Init itself and which from the listeners that Subscribe adds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ui/Components/UiToggle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "support/GlobalContextFixture.h"
#include "support/RecordingFeedback.h"

namespace parlor {
namespace {

// A settings-style toggle: a knob that swaps sprites and a background that also swaps colours.
class UiToggleTest : public test::GlobalContextTest {
public:
    // The recording services are added in the initializer list so that they are registered before
    // Boot runs in the body.
    UiToggleTest() : audio(AddService<test::RecordingGlobalAudio>()), haptics(AddService<test::RecordingHaptics>()) {
        Boot();
        engine::GameObject* o = engine->Scenes().ActiveScene().CreateObject("Music");
        knob = o->CreateChild("Knob")->AddComponent<engine::Image>();
        background = o->CreateChild("Background")->AddComponent<engine::Image>();
        toggle = o->AddComponent<engine::Toggle>();
        ui = o->AddComponent<UiToggle>();
        ui->SetToggle(toggle);
        ToggleElement knobElement;
        knobElement.target = knob;
        knobElement.active = "knob_on";
        knobElement.inactive = "knob_off";
        // Both states share the sprite "panel", so only the colour tells them apart. Colours are
        // given in bytes and read back as fractions: an alpha of 128 becomes 128 / 255.
        ToggleElement backgroundElement{background, "panel", "panel", true, {0, 255, 0, 255}, {255, 0, 0, 128}};
        ui->SetElements({knobElement, backgroundElement});
        Tick();  // Start
    }

    test::RecordingGlobalAudio& audio;
    test::RecordingHaptics& haptics;
    engine::Image* knob = nullptr;
    engine::Image* background = nullptr;
    engine::Toggle* toggle = nullptr;
    UiToggle* ui = nullptr;
    int callbacks = 0;
};

TEST_F(UiToggleTest, InitOnASubscribedToggleThatWasOffRunsTheListenersAsAClick) {
    ui->Subscribe([&] { ++callbacks; });
    ui->Init(true);
    EXPECT_EQ(callbacks, 2) << "once from Init, once from the change";
    EXPECT_EQ(audio.clicks, 1);
    EXPECT_EQ(haptics.played, (std::vector<HapticEffect>{HapticEffect::BtnClick}));
    EXPECT_EQ(knob->Sprite(), "knob_on");
    EXPECT_EQ(background->GetColor(), engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(ui->IsOn());

    ui->Init(true);  // already on: visuals and callback once, no sound
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(audio.clicks, 1);

    ui->Init(false);
    EXPECT_EQ(knob->Sprite(), "knob_off");
    EXPECT_EQ(background->GetColor(), engine::Color(1, 0, 0, 128 / 255.0f));
}

TEST_F(UiToggleTest, EverySubscriptionAddsASetAndUnsubscribeRemovesThemAll) {
    ui->Subscribe([&] { ++callbacks; });
    ui->Subscribe([&] { callbacks += 10; });  // replaces the callback, adds a second set
    toggle->SetIsOn(true);
    EXPECT_EQ(audio.clicks, 2);
    EXPECT_EQ(haptics.played.size(), 2u);
    EXPECT_EQ(callbacks, 20) << "the newest callback, run by both sets";

    // Both sets go at once, so the next change on the engine toggle plays no click and leaves the
    // knob's sprite as it was.
    ui->Unsubscribe();
    toggle->SetIsOn(false);
    EXPECT_EQ(audio.clicks, 2);
    EXPECT_EQ(knob->Sprite(), "knob_on") << "no listener updates the visuals";
    // Adds 10 just once, from 20 to 30: Init runs the callback itself, and no listener is left to
    // run it for the change from off to on.
    ui->Init(true);
    EXPECT_EQ(callbacks, 30) << "the callback stays stored";
}

}  // namespace
}  // namespace parlor
