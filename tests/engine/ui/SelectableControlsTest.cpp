/*
 * Exercises Button, Toggle and Slider through the pointer path: ControlScene centres a control on
 * the canvas, injects mouse events into the EventSystem's input and ticks a frame after each
 * event. The tests then look at the signals raised, the control's state and the colour or rect of
 * its graphics. Setters are also called straight on the controls, and their effect is checked
 * without another tick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// A canvas over a 1080 x 1920 window with an event system; taps and drags go through injected
// pointer events, as a player's would.
struct ControlScene : test::UiTestScene {
    ControlScene() { events = scene.CreateObject("EventSystem")->AddComponent<EventSystem>(); }

    // The image is handed over as the target graphic, which is what lets a test cast
    // TargetGraphic() back to Image.
    template <class T>
    T* Control(const char* name, Vector2 size = {300, 100}) {
        GameObject* o = Box(canvasObject, name, {0, 0}, size);
        auto* image = o->AddComponent<Image>();
        auto* control = o->AddComponent<T>();
        control->SetTargetGraphic(image);
        return control;
    }
    // Press and release fall in separate frames, so a control is seen pressed for a frame. The
    // default point is the window centre, where Control places what it makes.
    void Tap(Vector2 p = kCentre) {
        events->GetInput().InjectPointerDown(Input::MousePointer, p);
        Tick();
        events->GetInput().InjectPointerUp(Input::MousePointer, p);
        Tick();
    }
    void Drag(Vector2 from, Vector2 to) {
        events->GetInput().InjectPointerDown(Input::MousePointer, from);
        Tick();
        for (int i = 1; i <= 5; ++i) {
            events->GetInput().InjectPointerMove(Input::MousePointer, Lerp(from, to, i / 5.0f));
            Tick();
        }
        events->GetInput().InjectPointerUp(Input::MousePointer, to);
        Tick();
    }

    static constexpr Vector2 kCentre{540, 960};
    EventSystem* events = nullptr;
};

TEST(SelectableControlsTest, ButtonClicksOnlyWhileInteractable) {
    ControlScene ui;
    auto* button = ui.Control<Button>("Button");
    int clicks = 0;
    auto connection = button->OnClick().Connect([&] { ++clicks; });
    ui.Draw();

    ui.Tap();
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    ui.Tap();
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(true);
    // The group goes on the canvas object, the button's parent. The button's own flag stays true
    // from here on, so IsInteractable() has to combine it with the groups above.
    auto* group = button->GetGameObject().Parent()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    ui.Tap();
    EXPECT_EQ(clicks, 1) << "a canvas group above that forbids interaction";
    EXPECT_FALSE(button->IsInteractable());

    group->SetInteractable(true);
    ui.Tap();
    EXPECT_EQ(clicks, 2);
}

TEST(SelectableControlsTest, TintFollowsPressAndDisableOverTheGraphicsOwnColour) {
    ControlScene ui;
    auto* button = ui.Control<Button>("Button");
    auto* image = static_cast<Image*>(button->TargetGraphic());
    image->SetColor({0.5f, 1, 1, 1});
    Selectable::ColorBlock colors;
    colors.highlighted = Color::White();
    colors.pressed = {0.5f, 0.5f, 0.5f, 1};
    colors.disabled = {1, 1, 1, 0.5f};
    button->SetColors(colors);
    ui.Draw();

    ui.events->GetInput().InjectPointerDown(Input::MousePointer, ControlScene::kCentre);
    ui.Tick();
    EXPECT_EQ(button->CurrentState(), Selectable::State::Pressed);
    // The state colour multiplies the image's own colour channel by channel: red is 0.5 * 0.5 =
    // 0.25, green and blue are 1 * 0.5 = 0.5.
    EXPECT_EQ(image->GetColor(), Color(0.25f, 0.5f, 0.5f, 1));
    ui.events->GetInput().InjectPointerUp(Input::MousePointer, ControlScene::kCentre);
    ui.Tick();
    EXPECT_EQ(button->CurrentState(), Selectable::State::Highlighted) << "the mouse still hovers";
    EXPECT_EQ(image->GetColor(), Color(0.5f, 1, 1, 1));

    // A colour set by someone else becomes the new base of the tint.
    image->SetColor({1, 0, 0, 1});
    button->SetInteractable(false);
    // The new base (1, 0, 0, 1) times the disabled colour (1, 1, 1, 0.5). Had the old base been
    // kept, red would be 0.5 and green and blue 1.
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.5f));
    button->SetInteractable(true);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Highlighted);
}

TEST(SelectableControlsTest, ToggleFlipsOnTapAndRaisesOnlyOnChange) {
    ControlScene ui;
    auto* toggle = ui.Control<Toggle>("Toggle");
    auto* check = ui.Box(&toggle->GetGameObject(), "Check", {0, 0}, {50, 50})->AddComponent<Image>();
    toggle->SetCheckGraphic(check);
    std::vector<bool> changes;
    auto connection = toggle->OnValueChanged().Connect([&](bool on) { changes.push_back(on); });
    ui.Draw();
    EXPECT_FALSE(check->Enabled());

    ui.Tap();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->Enabled());
    toggle->SetIsOn(true);  // no change, no event
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->Enabled());
    ui.Tap();
    // One entry for each tap that turned the toggle on. The silent switch back to off between them
    // leaves no false in the list.
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));

    toggle->SetInteractable(false);
    ui.Tap();
    EXPECT_TRUE(toggle->IsOn());
}

TEST(SelectableControlsTest, SliderFollowsThePointerAlongItsTrack) {
    ControlScene ui;
    auto* slider = ui.Control<Slider>("Slider", {1000, 100});
    GameObject* fillArea = ui.Rect(&slider->GetGameObject(), "Fill Area", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Both x anchors start at 0, so the fill has no width until the slider moves the right one to
    // its normalized value.
    GameObject* fill = ui.Rect(fillArea, "Fill", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    slider->SetMaxValue(10);
    slider->SetFillRect(fill->EnsureRectTransform());
    std::vector<float> values;
    auto connection = slider->OnValueChanged().Connect([&](float v) { values.push_back(v); });
    ui.Draw();

    // The track spans x 40..1040 in the window.
    ui.Tap({290, 960});
    // (290 - 40) / 1000 is 0.25 of the track, and 0.25 of the range 0..10 is 2.5.
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    EXPECT_FLOAT_EQ(fill->EnsureRectTransform()->AnchorMax().x, 0.25f);

    // Five steps of 182 pixels: the fourth, at x 1018, is still on the track and the last, at
    // 1200, is beyond its end at 1040.
    ui.Drag({290, 960}, {1200, 960});
    EXPECT_FLOAT_EQ(slider->Value(), 10) << "clamped at the end of the track";

    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    slider->SetMaxValue(2);
    EXPECT_FLOAT_EQ(slider->Value(), 2) << "a smaller maximum pulls the value in";
    ASSERT_FALSE(values.empty());
    // Pulling the value in from 3 to 2 raises the change signal, just as a drag does.
    EXPECT_FLOAT_EQ(values.back(), 2);
}

}  // namespace
}  // namespace engine
