#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A 1080 x 1920 canvas with an event system; the fallback measurer: a character is half the font
// size wide, a line 1.2 font sizes high.
struct AuditScene : test::UiTestScene {
    AuditScene() { scene.CreateObject("EventSystem")->AddComponent<EventSystem>(); }

    Text* Label(GameObject* parent, const char* name, const char* text, Vector2 position, Vector2 box, float fontSize = 40) {
        auto* label = Box(parent, name, position, box)->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(fontSize);
        label->SetWrap(false);
        return label;
    }
    Button* Control(const char* name, Vector2 position, Vector2 size = {300, 120}) {
        GameObject* o = Box(canvasObject, name, position, size);
        auto* image = o->AddComponent<Image>();
        auto* button = o->AddComponent<Button>();
        button->SetTargetGraphic(image);
        return button;
    }
    Image* Panel(GameObject* parent, const char* name, Vector2 position, Vector2 size, float alpha = 1) {
        auto* image = Box(parent, name, position, size)->AddComponent<Image>();
        image->SetColor({1, 1, 1, alpha});
        return image;
    }
    std::vector<LayoutAudit::Fault> Check() { return LayoutAudit::Check(engine, window); }
};

TEST(TextTest, ShrinksToFitItsBoxDownToItsMinimumSize) {
    struct Case {
        const char* text;
        float minFontSize;
        float drawn;  // font 40 in a 300 x 56 box without wrapping
    };
    const Case cases[] = {
        {"Handful of Coins", 0, 40},   // no minimum: drawn as set, spilling
        {"Handful of Coins", 24, 37},  // 16 characters of 0.5 x 37 fit 300
        {"Handful of Coins and a lot more", 24, 24},  // would need 19: stops at the minimum
        {"Coins", 24, 40},  // fits as it is
    };
    test::UiTestScene ui;
    auto* label = ui.Box(ui.canvasObject, "Label", {0, 0}, {300, 56})->AddComponent<Text>();
    label->SetFontSize(40);
    label->SetWrap(false);
    for (const Case& c : cases) {
        label->SetText(c.text);
        label->SetMinFontSize(c.minFontSize);
        EXPECT_FLOAT_EQ(label->DrawnFontSize(), c.drawn) << c.text << " down to " << c.minFontSize;
        ASSERT_EQ(ui.Draw().Size(), 1u);
        EXPECT_FLOAT_EQ(ui.list.Items()[0].fontSize, c.drawn) << "drawn at the fitted size: " << c.text;
    }
}

TEST(LayoutAuditTest, FindsSpillingLabelsAndCoveredButtonsAsAPlayerSeesThem) {
    struct Case {
        const char* name;
        std::function<void(AuditScene&)> build;
        std::vector<std::string> faults;  // "what path", in draw order
    };
    const std::vector<Case> cases = {
        {"a label that fits", [](AuditScene& ui) { ui.Label(ui.canvasObject, "Name", "Coins", {0, 0}, {300, 56}); }, {}},
        {"a label too long for its box",
         [](AuditScene& ui) { ui.Label(ui.canvasObject, "Name", "Handful of Coins", {0, 0}, {300, 56}); },
         {"text Canvas/Name"}},
        {"the same label shrinking to fit",
         [](AuditScene& ui) { ui.Label(ui.canvasObject, "Name", "Handful of Coins", {0, 0}, {300, 56})->SetMinFontSize(24); }, {}},
        {"a hidden or empty label",
         [](AuditScene& ui) {
             ui.Label(ui.canvasObject, "Clear", "Handful of Coins", {0, 0}, {300, 56})->SetColor({1, 1, 1, 0});
             ui.Label(ui.canvasObject, "Empty", "", {0, 100}, {10, 10});
         },
         {}},
        {"a label cut by the top edge",
         [](AuditScene& ui) { ui.Label(ui.canvasObject, "Lives", "5", {0, 960}, {100, 100}); },
         {"text Canvas/Lives"}},
        {"a label wholly below the screen, waiting to slide in",
         [](AuditScene& ui) { ui.Label(ui.canvasObject, "Home", "Home", {0, -1200}, {300, 100}); }, {}},
        {"a label a mask cuts on purpose",
         [](AuditScene& ui) {
             GameObject* viewport = ui.Box(ui.canvasObject, "Viewport", {0, 0}, {200, 100});
             viewport->AddComponent<RectMask>();
             ui.Label(viewport, "Step", "Level", {150, 0}, {200, 100});
         },
         {}},
        {"a button whose own label takes the tap", [](AuditScene& ui) {
             Button* play = ui.Control("Play", {0, 0});
             ui.Label(&play->GetGameObject(), "Label", "Play", {0, 0}, {280, 100});
         },
         {}},
        {"a button under another one's corner",
         [](AuditScene& ui) {
             ui.Control("Help", {400, 800}, {100, 100});
             ui.Control("Settings", {420, 820}, {100, 100});
         },
         {"button Canvas/Help"}},
        {"a button behind a pop-up's full-screen dimmer",
         [](AuditScene& ui) {
             ui.Control("Card", {0, 0});
             ui.Panel(ui.canvasObject, "Dimmer", {0, 0}, {1080, 1920}, 0.6f);
             ui.Panel(ui.canvasObject, "PopUp", {0, 0}, {600, 400});
         },
         {}},
        {"a button wholly under an opaque page",
         [](AuditScene& ui) {
             ui.Control("Card", {0, 0});
             ui.Panel(ui.canvasObject, "Page", {0, 100}, {1080, 1500});
         },
         {}},
        {"a button under a see-through panel that takes its taps",
         [](AuditScene& ui) {
             ui.Control("Card", {0, 0});
             ui.Panel(ui.canvasObject, "Glass", {0, 100}, {1080, 1500}, 0.2f);
         },
         {"button Canvas/Card"}},
    };
    for (const Case& c : cases) {
        AuditScene ui;
        c.build(ui);
        ui.Draw();
        std::vector<std::string> found;
        for (const LayoutAudit::Fault& fault : ui.Check()) found.push_back(fault.what + " " + fault.path);
        EXPECT_EQ(found, c.faults) << c.name;
    }
}

TEST(LayoutAuditTest, DescribesWhatDoesNotFit) {
    AuditScene ui;
    ui.Label(ui.canvasObject, "Name", "Handful of Coins", {0, 0}, {300, 56});
    ui.Control("Help", {400, 800}, {100, 100});
    ui.Control("Settings", {420, 820}, {100, 100});
    ui.Draw();
    const std::vector<LayoutAudit::Fault> faults = ui.Check();
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(LayoutAudit::Describe(faults[0]), "text Canvas/Name: \"Handful of Coins\" needs 320x48 in a box of 300x56");
    EXPECT_EQ(LayoutAudit::Describe(faults[1]), "button Canvas/Help: its centre is taken by Canvas/Settings");
}

}  // namespace
}  // namespace engine
