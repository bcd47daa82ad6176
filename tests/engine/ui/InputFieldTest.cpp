/*
 * Checks focus, typing, erasing and length limits of text fields through injected input.
 * FieldScene builds two fields and its helpers inject taps, text or erases and then tick, so each
 * effect is there when the helper returns. Focus is shared between the fields: taking it in one
 * removes it from the other, and the window's text input is active only while a field holds it in
 * the states checked here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Two fields on a canvas with an event system; taps and typing go through the input as a
// player's would.
struct FieldScene : test::UiTestScene {
    FieldScene() {
        events = scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        first = Field("First", {0, 200});
        second = Field("Second", {0, -200});
        Draw();
    }
    // A field is a box with an image as its target graphic and a child label that displays the
    // value.
    InputField* Field(const char* name, Vector2 position) {
        GameObject* o = Box(canvasObject, name, position, {600, 120});
        auto* image = o->AddComponent<Image>();
        auto* field = o->AddComponent<InputField>();
        field->SetTargetGraphic(image);
        GameObject* label = Box(o, "Text", {0, 0}, {580, 100});
        auto* text = label->AddComponent<Text>();
        // The label covers most of the box, so it is kept out of raycasts and a tap lands on the
        // field's own image.
        text->SetRaycastTarget(false);
        field->SetTextComponent(text);
        return field;
    }
    void Tap(Vector2 p) {
        events->GetInput().InjectPointerDown(Input::MousePointer, p);
        Tick();
        events->GetInput().InjectPointerUp(Input::MousePointer, p);
        Tick();
    }
    void Type(std::string text) {
        events->GetInput().InjectText(std::move(text));
        Tick();
    }
    // All erases are queued before a single tick, so the field has to handle several in one frame.
    void Erase(int times = 1) {
        for (int i = 0; i < times; ++i) events->GetInput().InjectErase();
        Tick();
    }
    // Reads the label and not the field's value, so a test can tell whether the display follows
    // the value.
    static std::string Shown(const InputField& field) { return field.GetGameObject().GetComponentInChildren<Text>()->GetText(); }

    // The canvas centre is at (540, 960) and screen y runs downwards, so a field placed 200 up has
    // its centre at y 760.
    static constexpr Vector2 FirstCentre{540, 760};
    static constexpr Vector2 SecondCentre{540, 1160};
    EventSystem* events = nullptr;
    InputField* first = nullptr;
    InputField* second = nullptr;
};

TEST(InputFieldTest, ATapFocusesOneFieldAtATimeAndOnlyTheFocusedOneTakesText) {
    FieldScene ui;
    std::vector<std::string> changes;
    auto connection = ui.first->ValueChanged().Connect([&](const std::string& value) { changes.push_back(value); });
    // Typed before any field has the focus. The text is dropped and not kept for later, as the
    // value is just Anna after the field is tapped and typed into.
    ui.Type("lost");
    EXPECT_EQ(ui.first->Value(), "") << "nothing has the focus yet";
    EXPECT_FALSE(ui.events->GetInput().IsTextInputActive());

    ui.Tap(FieldScene::FirstCentre);
    EXPECT_TRUE(ui.first->IsFocused());
    EXPECT_TRUE(ui.events->GetInput().IsTextInputActive()) << "the window is asked for text";
    ui.Type("Ann");
    ui.Type("a");
    EXPECT_EQ(ui.first->Value(), "Anna");
    EXPECT_EQ(FieldScene::Shown(*ui.first), "Anna");
    // One change for each piece of text, carrying the whole new value, and not one for each
    // character.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ann", "Anna"}));

    ui.Tap(FieldScene::SecondCentre);
    EXPECT_FALSE(ui.first->IsFocused());
    EXPECT_TRUE(ui.second->IsFocused());
    ui.Type("Bo");
    EXPECT_EQ(ui.first->Value(), "Anna");
    EXPECT_EQ(ui.second->Value(), "Bo");

    ui.second->GetGameObject().SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr) << "a hidden field gives up the focus";
    EXPECT_FALSE(ui.events->GetInput().IsTextInputActive());
}

TEST(InputFieldTest, EraseRemovesWholeCharactersAndStopsAtEmpty) {
    FieldScene ui;
    ui.first->Focus();
    ui.Type("a\xC3\xA9\xE2\x82\xAC");  // a, e acute (2 bytes), euro sign (3 bytes)
    ui.Erase();
    EXPECT_EQ(ui.first->Value(), "a\xC3\xA9");
    // Two characters are left, so three of the five erases find the field empty and must do
    // nothing.
    ui.Erase(5);
    EXPECT_EQ(ui.first->Value(), "");
}

TEST(InputFieldTest, TheLimitStopsTypingAtACharacterBoundaryByTheFieldsCounter) {
    struct Case {
        const char* name;
        InputField::CharacterCounter counter;  // none: code points
        int limit;
        std::string typed;
        std::string kept;
        bool full;  // nothing more fits
    };
    // Counts UTF-16 units: a character outside the basic plane is two.
    auto utf16 = [](std::string_view text) {
        int units = 0;
        // Continuation bytes, of the form 10xxxxxx, are skipped so that each character is counted
        // at its first byte. A first byte of 0xF0 or above starts a four-byte character, which
        // takes two UTF-16 units.
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
        return units;
    };
    const std::string e = "\xC3\xA9";
    const std::string emoji = "\xF0\x9F\x98\x80";
    // A limit of 0 means none. With the UTF-16 counter, ab and the emoji make 4 units against a
    // limit of 3, so the emoji is dropped whole. The c typed after it is dropped too, although it
    // would fit, because typing stops at the first character refused. The literal in the last case
    // is split so that c is not read as part of the hex escape.
    const std::vector<Case> cases = {
        {"ascii past the limit", nullptr, 3, "abcdef", "abc", true},
        {"two-byte characters count once", nullptr, 3, e + e + e + e, e + e + e, true},
        {"no limit", nullptr, 0, "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz", false},
        {"a pair that does not fit is dropped whole", utf16, 3, "ab" + emoji, "ab", false},
        {"typing stops at the first that does not fit", utf16, 3, "ab" + emoji + "c", "ab", false},
        {"control characters and broken bytes are dropped", nullptr, 0, "a\nb\t\x80" "c\xFF", "abc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldScene ui;
        ui.first->SetCharacterLimit(c.limit);
        ui.first->SetCharacterCounter(c.counter);
        ui.first->Focus();
        ui.Type(c.typed);
        EXPECT_EQ(ui.first->Value(), c.kept);
        // The emoji cases keep 2 of 3 units, so one more letter would still fit and they are not
        // marked full.
        if (c.full) {
            ui.Type("z");
            EXPECT_EQ(ui.first->Value(), c.kept) << "a full field takes nothing more";
        }
        ui.first->SetValueWithoutNotify(c.typed);
        EXPECT_EQ(ui.first->Value(), c.kept) << "a value set in code is cut the same way";
    }
}

TEST(InputFieldTest, SetValueWithoutNotifyRaisesNothingAndANonInteractableFieldTakesNoText) {
    FieldScene ui;
    int changes = 0;
    auto connection = ui.first->ValueChanged().Connect([&](const std::string&) { ++changes; });
    ui.first->SetValueWithoutNotify("Kim");
    EXPECT_EQ(FieldScene::Shown(*ui.first), "Kim");
    EXPECT_EQ(changes, 0);
    // Focus comes first, so the field does not refuse the text merely because it never had the
    // focus.
    ui.first->Focus();
    ui.first->SetInteractable(false);
    ui.Type("x");
    ui.Erase();
    EXPECT_EQ(ui.first->Value(), "Kim");
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace engine
