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

    // Wrapping is off, so a long text spills sideways instead of breaking into lines. That keeps
    // the sums in the cases simple: the width is the character count times half the font size, for
    // example 5 x 20 = 100 for "Coins".
    Text* Label(GameObject* parent, const char* name, const char* text, Vector2 position, Vector2 box, float fontSize = 40) {
        auto* label = Box(parent, name, position, box)->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(fontSize);
        label->SetWrap(false);
        return label;
    }
    // The button goes straight under the canvas, so its path in a fault is "Canvas/" plus the
    // name. The image is the button's own graphic and shares its rectangle.
    Button* Control(const char* name, Vector2 position, Vector2 size = {300, 120}) {
        GameObject* o = Box(canvasObject, name, position, size);
        auto* image = o->AddComponent<Image>();
        auto* button = o->AddComponent<Button>();
        button->SetTargetGraphic(image);
        return button;
    }
    // Draw order follows creation order among siblings, so whether a panel lies over or under a
    // label depends on which of them a case makes first. An alpha below 1 makes it see-through.
    Image* Panel(GameObject* parent, const char* name, Vector2 position, Vector2 size, float alpha = 1) {
        auto* image = Box(parent, name, position, size)->AddComponent<Image>();
        image->SetColor({1, 1, 1, alpha});
        return image;
    }
    std::vector<LayoutAudit::Fault> Check() { return LayoutAudit::Check(engine, window); }
};

// The fitted size is the largest whole size here whose line fits the width: 16 characters need 296
// at size 37 but 304 at 38. The long text has 31 characters, which is 372 wide at the minimum of
// 24, so it still spills there.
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
    // One label serves the whole table, so a later case also shows that a new text or minimum
    // replaces the earlier fit: "Coins" is back at 40 right after a case that ended at 24.
    for (const Case& c : cases) {
        label->SetText(c.text);
        label->SetMinFontSize(c.minFontSize);
        EXPECT_FLOAT_EQ(label->DrawnFontSize(), c.drawn) << c.text << " down to " << c.minFontSize;
        // The count stays at one after repeated draws, so the list holds the latest draw alone.
        // The assertion also guards the index below.
        ASSERT_EQ(ui.Draw().Size(), 1u);
        EXPECT_FLOAT_EQ(ui.list.Items()[0].fontSize, c.drawn) << "drawn at the fitted size: " << c.text;
    }
}

// The canvas reaches from -960 to 960 in height. "Lives" sits at y 960, so its 48-high line is cut
// in half by the edge and reported, while "Home" at -1200 lies wholly outside and is not.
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
             // At full alpha this text would be a fault, being 320 wide in a box of 300.
             ui.Label(ui.canvasObject, "Clear", "Handful of Coins", {0, 0}, {300, 56})->SetColor({1, 1, 1, 0});
             ui.Label(ui.canvasObject, "Empty", "", {0, 100}, {10, 10});
         },
         {}},
        {"a label cut by the top edge",
         [](AuditScene& ui) { ui.Label(ui.canvasObject, "Lives", "5", {0, 960}, {100, 100}); },
         {"text Canvas/Lives"}},
        // A button 300 x 200 at the centre: its label along the bottom, centred; "Extra Space"
        // at 40 is 220 wide and 48 high.
        {"a button's label clear of its icon",
         [](AuditScene& ui) {
             // The icon covers y from -15 to 95 and the text line -94 to -46, which leaves a gap
             // of 31.
             GameObject& button = ui.Control("Booster", {0, 0}, {300, 200})->GetGameObject();
             ui.Panel(&button, "Icon", {0, 40}, {110, 110});
             ui.Label(&button, "Name", "Extra Space", {0, -70}, {280, 56});
         },
         {}},
        {"a button's label whose lines run into its icon",
         [](AuditScene& ui) {
             // Here the icon reaches down to -35 while the line reaches up to -16, an overlap of
             // 19. The label is drawn after the icon and is still reported, because its line runs
             // across the icon's edge.
             GameObject& button = ui.Control("Booster", {0, 0}, {300, 200})->GetGameObject();
             ui.Panel(&button, "Icon", {0, 20}, {110, 110});
             ui.Label(&button, "Name", "Extra Space", {0, -40}, {280, 56});
         },
         {"text Canvas/Booster/Name"}},
        {"a heart drawn over the start of a button's label",
         [](AuditScene& ui) {
             // The text is 17 x 20 = 340 wide and starts at x -170. The heart covers -210 to -130
             // and is drawn later, so it hides the first two characters.
             GameObject& button = ui.Control("GiveUp", {0, 0}, {640, 130})->GetGameObject();
             ui.Label(&button, "Label", "Give up the level", {0, 0}, {620, 110});
             ui.Panel(&button, "Heart", {-170, 0}, {80, 80});
         },
         {"text Canvas/GiveUp/Label"}},
        {"a count written on its bar",
         [](AuditScene& ui) {
             // The 100 x 48 count lies wholly within the 300 x 60 track, so no edge runs through
             // the text, unlike the icon cases above.
             GameObject& card = ui.Control("Card", {0, 0}, {400, 300})->GetGameObject();
             ui.Panel(&card, "Track", {0, -100}, {300, 60});
             ui.Label(&card, "Count", "30/45", {0, -100}, {300, 60});
         },
         {}},
        {"a badge's own label over the icon, by design",
         [](AuditScene& ui) {
             // The label's line spans x 0 to 80 and y 36 to 84, across the icon's right edge at 55
             // and its top edge at 75. The badge is drawn between the two and backs the whole
             // line, so the icon's edges don't show through it.
             GameObject& button = ui.Control("Booster", {0, 0}, {300, 200})->GetGameObject();
             ui.Panel(&button, "Icon", {0, 20}, {110, 110});
             Image* badge = ui.Panel(&button, "Free", {40, 60}, {140, 64});
             ui.Label(&badge->GetGameObject(), "Label", "Free", {0, 0}, {120, 56});
         },
         {}},
        {"a note floating over a tab's name",
         [](AuditScene& ui) {
             // Two texts overlap with nothing between them: the lines cover y -824 to -776 and
             // -814 to -766. One fault is expected, for the label drawn later.
             ui.Label(ui.canvasObject, "Goals", "Goals", {0, -800}, {200, 56});
             ui.Label(ui.canvasObject, "Note", "Coming Soon", {20, -790}, {300, 56});
         },
         {"text Canvas/Note"}},
        {"a label under a panel drawn over it, and one under a modal's dimmer",
         [](AuditScene& ui) {
             // Two pairs of labels share a position, but a panel or dimmer is drawn between the
             // labels of a pair. Neither the covered labels nor those on top count as faults, even
             // where the cover is see-through.
             ui.Label(ui.canvasObject, "Hidden", "Level complete!", {0, 400}, {400, 56});
             ui.Panel(ui.canvasObject, "Panel", {0, 400}, {600, 200});
             ui.Label(ui.canvasObject, "Under", "Level 1", {0, -400}, {400, 56});
             ui.Panel(ui.canvasObject, "Dimmer", {0, 0}, {1080, 1920}, 0.6f)->SetRaycastTarget(true);
             ui.Label(ui.canvasObject, "OverPanel", "Your first stars!", {0, 400}, {400, 56});
             ui.Label(ui.canvasObject, "OverDimmer", "Try again", {0, -400}, {400, 56});
         },
         {}},
        {"a label wholly below the screen, waiting to slide in",
         [](AuditScene& ui) { ui.Label(ui.canvasObject, "Home", "Home", {0, -1200}, {300, 100}); }, {}},
        {"a label a mask cuts on purpose",
         [](AuditScene& ui) {
             // The mask ends at x 100 while the label's box runs from 50 to 250. The cut comes
             // from the mask, not from the screen edge, so it is accepted.
             GameObject* viewport = ui.Box(ui.canvasObject, "Viewport", {0, 0}, {200, 100});
             viewport->AddComponent<RectMask>();
             ui.Label(viewport, "Step", "Level", {150, 0}, {200, 100});
         },
         {}},
        {"a button whose own label takes the tap", [](AuditScene& ui) {
             // The label is a child that covers the button's centre. A tap on a descendant still
             // belongs to the button, so this is no fault.
             Button* play = ui.Control("Play", {0, 0});
             ui.Label(&play->GetGameObject(), "Label", "Play", {0, 0}, {280, 100});
         },
         {}},
        {"a button under another one's corner",
         [](AuditScene& ui) {
             // The centre of "Help" at (400, 800) lies inside "Settings", which covers 370 to 470
             // by 770 to 870. "Settings" is drawn later and its own centre is free, so one button
             // is reported.
             ui.Control("Help", {400, 800}, {100, 100});
             ui.Control("Settings", {420, 820}, {100, 100});
         },
         {"button Canvas/Help"}},
        {"a button behind a pop-up's full-screen dimmer",
         [](AuditScene& ui) {
             // The dimmer spans the whole canvas, and the pop-up covers the card's 300 x 120 as
             // well. A button put out of reach this way is expected.
             ui.Control("Card", {0, 0});
             ui.Panel(ui.canvasObject, "Dimmer", {0, 0}, {1080, 1920}, 0.6f);
             ui.Panel(ui.canvasObject, "PopUp", {0, 0}, {600, 400});
         },
         {}},
        {"a button wholly under an opaque page",
         [](AuditScene& ui) {
             // The page is not full-screen, but it is opaque and hides the card completely, so a
             // player doesn't see a button that fails to respond.
             ui.Control("Card", {0, 0});
             ui.Panel(ui.canvasObject, "Page", {0, 100}, {1080, 1500});
         },
         {}},
        {"a button under a see-through panel that takes its taps",
         [](AuditScene& ui) {
             // The same rectangle as the page, at alpha 0.2: the button stays visible while its
             // taps go elsewhere, and that is the fault.
             ui.Control("Card", {0, 0});
             ui.Panel(ui.canvasObject, "Glass", {0, 100}, {1080, 1500}, 0.2f);
         },
         {"button Canvas/Card"}},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case keeps objects of one case from covering those of another.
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
    // The assertion stops the test before the indexing below if the number of faults is wrong.
    ASSERT_EQ(faults.size(), 2u);
    // The needed size is 16 x 20 = 320 by one line of 48. The height fits the box; the width is
    // what fails.
    EXPECT_EQ(LayoutAudit::Describe(faults[0]), "text Canvas/Name: \"Handful of Coins\" needs 320x48 in a box of 300x56");
    EXPECT_EQ(LayoutAudit::Describe(faults[1]), "button Canvas/Help: its centre is taken by Canvas/Settings");
}

}  // namespace
}  // namespace engine
