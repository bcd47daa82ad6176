/*
 * These tests drive the UI button controls with injected pointer events on a small canvas, and
 * count the sounds and haptics that result. The fixture registers recording services, boots the
 * context and builds an event system and a canvas. Each test then places its control at the
 * centre, where the taps land. They cover click feedback, subscribing and disabling, the layout of
 * a button with an icon, and a graphic that takes touches without drawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ui/Components/UiButton.h"
#include "Ui/Components/UiButtonImage.h"
#include "Ui/Components/UiEmptyGraphics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/BuildDrawList.h"
#include "support/GlobalContextFixture.h"
#include "support/RecordingFeedback.h"

namespace parlor {
namespace {

// A booted global context with recording sound and haptics, a 1080 x 1920 canvas with an event
// system, and taps through injected pointer events.
class ControlsTest : public test::GlobalContextTest {
public:
    // The recording services are added in the initialiser list, before the boot in the body, so
    // they are already in place when the context starts.
    ControlsTest() : audio(AddService<test::RecordingGlobalAudio>()), haptics(AddService<test::RecordingHaptics>()) {
        Boot();
        engine::Scene& scene = engine->Scenes().ActiveScene();
        events = scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>()->SetScreenSize({1080, 1920});
    }
    // Sets a size but no position, and relies on the default placement putting the box under the
    // centre tap.
    engine::GameObject* Box(engine::GameObject* parent, const char* name, engine::Vector2 size) {
        engine::GameObject* o = parent->CreateChild(name);
        o->EnsureRectTransform()->SetSizeDelta(size);
        return o;
    }
    UiButton* MakeButton() {
        engine::GameObject* o = Box(canvas, "Button", {400, 150});
        o->AddComponent<engine::Image>();
        auto* button = o->AddComponent<engine::Button>();
        auto* label = Box(o, "Label", {400, 150})->AddComponent<engine::Text>();
        // The label covers the whole button, so it must not be a raycast target, or it would take
        // the touch meant for the button.
        label->SetRaycastTarget(false);
        auto* ui = o->AddComponent<UiButton>();
        ui->SetButton(button);
        ui->SetText(label);
        return ui;
    }
    // The tick between press and release lets the event system process each in its own frame, and
    // the second tick delivers the click.
    void Tap() {
        events->GetInput().InjectPointerDown(1, kCentre);
        Tick();
        events->GetInput().InjectPointerUp(1, kCentre);
        Tick();
    }
    // Counts button clicks alone, so other haptic effects that may have been played do not disturb
    // the totals.
    int BtnClickHaptics() const {
        int n = 0;
        for (HapticEffect e : haptics.played) n += e == HapticEffect::BtnClick ? 1 : 0;
        return n;
    }

    // The middle of the 1080 x 1920 canvas: half of each side.
    static constexpr engine::Vector2 kCentre{540, 960};
    test::RecordingGlobalAudio& audio;
    test::RecordingHaptics& haptics;
    engine::EventSystem* events = nullptr;
    engine::GameObject* canvas = nullptr;
};

TEST_F(ControlsTest, EveryClickSoundsAndBuzzesAlsoAfterTheHandlersWereReplaced) {
    UiButton* button = MakeButton();
    std::vector<std::string> handled;
    button->Subscribe([&] { handled.push_back("first"); });
    Tick();  // Start
    Tap();
    EXPECT_EQ(handled, (std::vector<std::string>{"first"}));

    // The screen loses focus and gets it back.
    button->Unsubscribe();
    Tap();
    EXPECT_EQ(handled.size(), 1u) << "an unsubscribed screen's button does nothing of its own";
    button->Subscribe([&] { handled.push_back("second"); });
    Tap();
    EXPECT_EQ(handled, (std::vector<std::string>{"first", "second"}));
    // Three taps give three sounds, including the one that no handler received.
    EXPECT_EQ(audio.clicks, 3);
    EXPECT_EQ(BtnClickHaptics(), 3);

    // A click invoked from code takes the same path as a tap: it reaches the current handler and
    // adds one sound and one buzz.
    button->InvokeClick();
    EXPECT_EQ(handled.back(), "second");
    EXPECT_EQ(audio.clicks, 4);
    EXPECT_EQ(BtnClickHaptics(), 4);
}

TEST_F(ControlsTest, OneHandlerComesOffByItsIdAndDisabledButtonsIgnoreTouches) {
    UiButton* button = MakeButton();
    int a = 0, b = 0;
    UiButton::ListenerId first = button->Subscribe([&] { ++a; });
    button->Subscribe([&] { ++b; });
    Tick();
    // The id removes the first handler only, so the tap that follows raises b and leaves a at 0.
    button->Unsubscribe(first);
    Tap();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);

    button->SetDisabled(true);
    Tap();
    EXPECT_EQ(b, 1);
    // Still 1 from the tap before the button was disabled: the ignored touch gave no feedback
    // either.
    EXPECT_EQ(audio.clicks, 1) << "no click, no sound";
    button->SetDisabled(false);
    Tap();
    EXPECT_EQ(b, 2);

    button->Init("Play");
    EXPECT_EQ(button->Text()->GetText(), "Play");
}

TEST_F(ControlsTest, AnIconOutsideTheSpritesIsHiddenAndTheLabelCentred) {
    engine::GameObject* o = Box(canvas, "Button", {400, 150});
    auto* image = o->AddComponent<UiButtonImage>();
    auto* label = Box(o, "Label", {400, 150})->AddComponent<engine::Text>();
    engine::GameObject* container = Box(o, "Icon", {60, 60});
    auto* icon = container->AddComponent<engine::Image>();
    auto* iconText = Box(container, "Count", {60, 60})->AddComponent<engine::Text>();
    image->SetText(label);
    image->SetIcon(container, icon, iconText);
    image->SetSprites({"coin", "heart"});
    // The first pair holds the label's offsets beside a visible icon, leaving 80 on the left for
    // it. The second pair applies when the icon is hidden.
    image->SetLabelOffsets({80, 0}, {-10, 0}, {10, 0}, {-10, 0});
    engine::RectTransform* labelRect = label->GetGameObject().EnsureRectTransform();

    image->EnableSprite(1, "x3");
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_EQ(icon->Sprite(), "heart");
    EXPECT_EQ(iconText->GetText(), "x3");
    EXPECT_EQ(label->Alignment(), engine::TextAlign::MiddleRight);
    EXPECT_EQ(labelRect->OffsetMin(), engine::Vector2(80, 0));

    // With two sprites the valid indices are 0 and 1, so -1 and 2 lie just outside either end.
    for (int index : {-1, 2}) {
        // A valid sprite is enabled again first, so each pass starts with a visible icon and a
        // right-aligned label. The hidden state can then only come from the invalid index.
        image->EnableSprite(1, "x3");
        image->EnableSprite(index, "x9");
        EXPECT_FALSE(container->ActiveSelf()) << index;
        EXPECT_EQ(label->Alignment(), engine::TextAlign::MiddleCenter) << index;
        EXPECT_EQ(labelRect->OffsetMin(), engine::Vector2(10, 0)) << index;
        EXPECT_EQ(labelRect->OffsetMax(), engine::Vector2(-10, 0)) << index;
    }
}

TEST_F(ControlsTest, EmptyGraphicsDrawNothingButCatchTouches) {
    engine::GameObject* o = Box(canvas, "TouchArea", {400, 400});
    o->AddComponent<UiEmptyGraphics>();
    auto* button = o->AddComponent<engine::Button>();
    int clicks = 0;
    auto connection = button->OnClick().Connect([&] { ++clicks; });
    engine::DrawList list;
    engine::BuildDrawList(*engine, list, 1080, 1920);
    // The touch area is the only graphic on the canvas, so an empty draw list shows that it adds
    // nothing to the frame. The tap below then has to reach the button through that same graphic.
    EXPECT_TRUE(list.Items().empty());
    Tap();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace parlor
