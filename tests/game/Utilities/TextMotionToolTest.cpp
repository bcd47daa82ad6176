/*
 * Checks a component that brings a text in character by character, moving, scaling and fading the
 * quads of its mesh, each character or word starting a little after the one before. The tests
 * build a Stage, whose AddTool configures the tool before its object becomes active, and then run
 * frames of a sixtieth of a second. The animated mesh is compared with that of a second text of
 * the same size and content that no tool touches. The stage counts and times the completion event.
 */
#include "Utilities/TextMotionTool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/world/BuildDrawList.h"
#include "engine/core/Engine.h"

namespace parlor {
namespace {

using engine::Vector3;

// A 200 x 100 text on a canvas, measured by the fixed-advance fallback: at font size 40 every
// character is 20 wide and lines are 48 high.
struct Stage {
    static constexpr float kFrame = 1.0f / 60.0f;

    Stage() {
        canvasObject = scene.CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        text = AddText(canvasObject, "Title", "Hello");
        reference = AddText(canvasObject, "Reference", "Hello");
    }

    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) engine->Tick(kFrame);
    }

    engine::RichText* AddText(engine::GameObject* parent, const std::string& name, const std::string& content) {
        engine::GameObject* object = parent->CreateChild(name);
        object->EnsureRectTransform()->SetSizeDelta({200, 100});
        auto* rich = object->AddComponent<engine::RichText>();
        rich->SetText(content);
        return rich;
    }

    // Configured while its object is inactive, as a builder does, then shown.
    TextMotionTool* AddTool(const std::function<void(TextMotionTool&)>& configure = {}) {
        engine::GameObject& object = text->GetGameObject();
        // Activation starts the show, so on an active object it would begin with default settings
        // before configure had run.
        object.SetActive(false);
        auto* tool = object.AddComponent<TextMotionTool>();
        // Set before configure runs, so a test that wants the wait can still turn it on.
        tool->SetWaitForVisibility(false);
        if (configure) configure(*tool);
        // Connected before activation, so that no completion is missed. The handler captures this,
        // so the stage must stay where it was built.
        connection = tool->OnShowComplete().Connect([this] {
            ++completions;
            completedAt = engine->GetTime().TimeSinceStart();
        });
        object.SetActive(true);
        return tool;
    }

    // A character is a quad of four consecutive vertices. Corners 0 and 2 lie opposite each other,
    // so their mean is the centre at any scale.
    Vector3 Centre(const engine::TextMeshInfo& mesh, int character) const {
        const Vector3* q = &mesh.vertices[static_cast<size_t>(mesh.characterInfo[static_cast<size_t>(character)].vertexIndex)];
        return (q[0] + q[2]) * 0.5f;
    }
    // Measures the length of the edge between corners 0 and 3, which stays right when the
    // character is turned; a difference in x alone would not.
    float Width(const engine::TextMeshInfo& mesh, int character) const {
        const Vector3* q = &mesh.vertices[static_cast<size_t>(mesh.characterInfo[static_cast<size_t>(character)].vertexIndex)];
        return (q[3] - q[0]).Length();
    }
    // Gives the undisturbed layout of whatever the animated text now says. The result refers to
    // the reference's own mesh, so a later call can change what it holds.
    const engine::TextMeshInfo& Rest() {
        reference->SetText(text->GetText());
        reference->ForceMeshUpdate();
        return reference->TextInfo();
    }
    void ExpectAtRest() {
        const auto& now = text->TextInfo();
        const auto& rest = Rest();
        ASSERT_EQ(now.vertices.size(), rest.vertices.size());
        for (size_t i = 0; i < now.vertices.size(); ++i) {
            EXPECT_NEAR(now.vertices[i].x, rest.vertices[i].x, 1e-3f) << "vertex " << i;
            EXPECT_NEAR(now.vertices[i].y, rest.vertices[i].y, 1e-3f) << "vertex " << i;
            EXPECT_NEAR(now.colors[i].a, 1, 1e-6f) << "vertex " << i;
        }
    }
    std::vector<engine::DrawItem> TextItems() {
        engine::BuildDrawList(*engine, list, 1080, 1920);
        std::vector<engine::DrawItem> items;
        for (const auto& item : list.Items())
            if (item.kind == engine::DrawKind::Text) items.push_back(item);
        return items;
    }

    // The order of members matters: scene is taken from the engine, and the connection and the
    // list are destroyed before it.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    engine::Scene& scene = engine->Scenes().ActiveScene();
    engine::GameObject* canvasObject = nullptr;
    engine::RichText* text = nullptr;
    engine::RichText* reference = nullptr;
    engine::Connection connection;
    engine::DrawList list;
    int completions = 0;
    double completedAt = -1;
};

void ExpectDelays(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << "character " << i;
}

TEST(TextMotionTool, FiveCharacterShowLastsItsTotalTimeAndEndsInPlace) {
    Stage s;
    TextMotionTool* tool = s.AddTool();
    // 0.5 s for one character plus 4 x 0.06 s of wave delay: 0.74 s, the 45th frame of 1/60 s.
    s.Tick(44);
    EXPECT_TRUE(tool->IsShowing());
    EXPECT_EQ(s.completions, 0);
    s.Tick(1);
    EXPECT_EQ(s.completions, 1);
    EXPECT_FALSE(tool->IsShowing());
    // The event comes in the first frame at or after 0.74 s: 44 frames reach 0.733 s and 45 reach
    // 0.75 s.
    EXPECT_GE(s.completedAt, 0.74);
    EXPECT_LT(s.completedAt, 0.74 + Stage::kFrame);
    for (float p : tool->CharProgresses()) EXPECT_EQ(p, 1);
    s.ExpectAtRest();

    // Settled, the text draws whole again.
    auto items = s.TextItems();
    ASSERT_EQ(items.size(), 2u);  // the text and the reference
    EXPECT_EQ(items[0].text, "Hello");
    // Another second must not raise the event again, since the show does not loop unless asked to.
    s.Tick(60);
    EXPECT_EQ(s.completions, 1);
}

TEST(TextMotionTool, CharactersOvershootAndStartOneAfterTheOther) {
    Stage s;
    TextMotionTool* tool = s.AddTool();
    ExpectDelays(tool->CharDelays(), {0, 0.06f, 0.12f, 0.18f, 0.24f});
    s.Tick(12);  // 0.2 s: the first character is at 40 % of its 0.5 s, where the curve peaks
    const auto& mesh = s.text->TextInfo();
    const auto& rest = s.Rest();
    EXPECT_NEAR(s.Width(mesh, 0) / s.Width(rest, 0), 1.3f, 1e-3f);
    EXPECT_NEAR(s.Width(mesh, 4), 0, 1e-6f);  // not started before 0.24 s
    for (int i = 0; i < 5; ++i) {
        // Scale only: every character grows about its own place.
        EXPECT_NEAR(s.Centre(mesh, i).x, s.Centre(rest, i).x, 1e-3f) << i;
        EXPECT_NEAR(s.Centre(mesh, i).y, s.Centre(rest, i).y, 1e-3f) << i;
    }

    // Drawn character by character; the one still collapsed is left out.
    auto items = s.TextItems();
    std::vector<std::string> drawn;
    for (const auto& item : items) drawn.push_back(item.text);
    // The fifth character, due at 0.24 s, is missing at 0.2 s. The last item is the reference
    // text, drawn whole.
    EXPECT_EQ(drawn, (std::vector<std::string>{"H", "e", "l", "l", "Hello"}));
    // The scale reaches the drawn item as a larger font size, 40 x 1.3 = 52.
    EXPECT_NEAR(items[0].fontSize, 40 * 1.3f, 0.05f);
}

TEST(TextMotionTool, ByWordTheSpaceStartsWithTheWordBeforeIt) {
    Stage s;
    s.text->SetText("ab cd");
    TextMotionTool* tool = s.AddTool([](TextMotionTool& t) { t.SetAnimateByWord(true); });
    // There is still one delay for each character, but it counts words: 0 for a, b and the space,
    // then 1 x 0.06 s for c and d.
    ExpectDelays(tool->CharDelays(), {0, 0, 0, 0.06f, 0.06f});
    // 0.5 + 0.06 s.
    s.Tick(33);
    EXPECT_EQ(s.completions, 0);
    // 33 frames are 0.55 s, just short of 0.56 s; the next one reaches 0.567 s.
    s.Tick(1);
    EXPECT_EQ(s.completions, 1);
}

TEST(TextMotionTool, DirectionsOffsetTheStartAndFadeFollowsRawProgress) {
    struct Case {
        MoveDirection direction;
        Vector3 offset;  // at rest distance 10
    };
    // An offset tells where the character comes from, with y growing upwards. The diagonal ones
    // are not normalised: each axis gets the full distance of 10.
    const Case cases[] = {
        {MoveDirection::FromBottom, {0, -10, 0}}, {MoveDirection::FromTop, {0, 10, 0}},
        {MoveDirection::FromLeft, {-10, 0, 0}},   {MoveDirection::FromRight, {10, 0, 0}},
        {MoveDirection::RandomExplosion, {10, 10, 0}}, {MoveDirection::CustomDir, {10, 10, 0}},
        {MoveDirection::ScaleOnly, {0, 0, 0}},    {MoveDirection::Stationary, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Stage s;
        s.AddTool([&](TextMotionTool& t) {
            t.SetDirection(c.direction);
            t.SetTravelDistance(10);
            t.SetUseCustomCurve(false);
            t.SetStandardEase(engine::Ease::Linear);
            t.SetUseOpacityFade(true);
            // Without random spread, RandomExplosion has the fixed offset given in the table.
            t.SetRandomAngleChaos(0);
        });
        s.Tick(15);  // 0.25 s: the first character is half way, eased linearly
        const auto& mesh = s.text->TextInfo();
        const auto& rest = s.Rest();
        // Half way, half of the offset is left: FromLeft stands 5 to the left of its place, at
        // half its width.
        Vector3 expected = s.Centre(rest, 0) + c.offset * 0.5f;
        EXPECT_NEAR(s.Centre(mesh, 0).x, expected.x, 1e-3f) << static_cast<int>(c.direction);
        EXPECT_NEAR(s.Centre(mesh, 0).y, expected.y, 1e-3f) << static_cast<int>(c.direction);
        EXPECT_NEAR(s.Width(mesh, 0), s.Width(rest, 0) * 0.5f, 1e-3f);
        // The alpha passes through an eight-bit value, and 0.5 x 255 = 127.5 is cut to 127, not
        // rounded up.
        EXPECT_FLOAT_EQ(mesh.colors[0].a, 127.0f / 255.0f);
    }
}

TEST(TextMotionTool, CurveOvershootDoesNotChangeTheFade) {
    Stage s;
    s.AddTool([](TextMotionTool& t) { t.SetUseOpacityFade(true); });
    s.Tick(12);  // progress 0.4: the curve reads 1.3, the alpha follows 0.4
    // 0.4 x 255 = 102; an alpha taken from the curve's 1.3 could not be this low.
    EXPECT_FLOAT_EQ(s.text->TextInfo().colors[0].a, 102.0f / 255.0f);
}

TEST(TextMotionTool, ArcBendsTheLineOnlyAboveTheThreshold) {
    struct Case {
        float radius;
        bool bent;
    };
    // A radius near zero of either sign leaves the line straight. Beyond the threshold the sign
    // picks the side: the outer characters sink at 50 and rise at -50.
    for (const Case& c : {Case{0.01f, false}, Case{-0.01f, false}, Case{50, true}, Case{-50, true}}) {
        Stage s;
        s.AddTool([&](TextMotionTool& t) {
            t.SetEnableArc(true);
            t.SetArcRadius(c.radius);
        });
        s.Tick(45);
        ASSERT_EQ(s.completions, 1);
        const auto& mesh = s.text->TextInfo();
        const auto& rest = s.Rest();
        // The middle character stays; the outer ones leave the line when it bends.
        EXPECT_NEAR(s.Centre(mesh, 2).y, s.Centre(rest, 2).y, 1e-3f);
        float drop = s.Centre(mesh, 0).y - s.Centre(rest, 0).y;
        if (!c.bent) {
            EXPECT_NEAR(drop, 0, 1e-4f) << c.radius;
        } else {
            // The angle is the distance from the middle character divided by the radius.
            // Characters are 20 wide, so the first lies 40 to the left: at radius 50 theta is -0.8
            // and the drop is 50 x cos(0.8) - 50, about -15.2.
            float theta = (s.Centre(rest, 0).x - s.Centre(rest, 2).x) / c.radius;
            EXPECT_NEAR(drop, c.radius * std::cos(theta) - c.radius, 1e-3f) << c.radius;
        }
    }
}

TEST(TextMotionTool, ZeroLetterDurationSnapsEachCharacterInWhenItsTurnComes) {
    Stage s;
    // With no duration to spread over, progress is either 0 or 1. At 0.1 s the delays 0 and 0.06
    // have passed and 0.12 has not.
    TextMotionTool* tool = s.AddTool([](TextMotionTool& t) { t.SetLetterDuration(0); });
    s.Tick(6);  // 0.1 s: the first two characters are due
    EXPECT_EQ(tool->CharProgresses(), (std::vector<float>{1, 1, 0, 0, 0}));
    s.Tick(9);  // past the last delay of 0.24 s
    EXPECT_EQ(s.completions, 1);
    s.ExpectAtRest();
}

TEST(TextMotionTool, EmptyTextEndsAtOnceWithoutTheEvent) {
    Stage s;
    s.text->SetText("");
    TextMotionTool* tool = s.AddTool();
    // Whoever waits for OnShowComplete gets no call for an empty text; IsShowing is what tells
    // that nothing is running.
    EXPECT_FALSE(tool->IsShowing());
    s.Tick(60);
    EXPECT_EQ(s.completions, 0);
}

TEST(TextMotionTool, WaitsUntilScaledUpAndNotFadedOut) {
    Stage s;
    auto* group = s.canvasObject->AddComponent<engine::CanvasGroup>();
    // Two reasons to wait are set up, this alpha and the scale below. The scale is lifted first,
    // so the second check shows the alpha holding the show back alone.
    group->SetAlpha(0.05f);
    s.text->GetTransform().SetLocalScale({0.1f, 1, 1});
    TextMotionTool* tool = s.AddTool([](TextMotionTool& t) { t.SetWaitForVisibility(true); });
    s.Tick(30);
    EXPECT_FALSE(tool->IsShowing());
    for (float p : tool->CharProgresses()) EXPECT_EQ(p, 0);

    s.text->GetTransform().SetLocalScale({1, 1, 1});
    s.Tick(10);
    EXPECT_FALSE(tool->IsShowing()) << "the canvas group still hides it";
    group->SetAlpha(1);
    s.Tick(1);
    EXPECT_TRUE(tool->IsShowing());
    s.Tick(45);
    EXPECT_EQ(s.completions, 1);
}

TEST(TextMotionTool, DisablingStopsTheShowAndEnablingStartsOver) {
    Stage s;
    TextMotionTool* tool = s.AddTool();
    s.Tick(20);
    tool->SetEnabled(false);
    EXPECT_FALSE(tool->IsShowing());
    s.Tick(60);
    EXPECT_EQ(s.completions, 0);
    tool->SetEnabled(true);
    EXPECT_TRUE(tool->IsShowing());
    // The first character was already two thirds in after 20 frames, so a show that merely resumed
    // would not read 0 here.
    EXPECT_EQ(tool->CharProgresses()[0], 0);
    s.Tick(45);
    EXPECT_EQ(s.completions, 1);
}

TEST(TextMotionTool, PlayShowRestartsARunningShow) {
    Stage s;
    TextMotionTool* tool = s.AddTool();
    s.Tick(30);
    tool->PlayShow();
    // Without the restart the show would have ended at its 45th frame, 15 frames into this wait.
    s.Tick(44);
    EXPECT_EQ(s.completions, 0);
    s.Tick(1);
    EXPECT_EQ(s.completions, 1);
}

TEST(TextMotionTool, LoopReplaysTheShow) {
    Stage s;
    s.AddTool([](TextMotionTool& t) { t.SetLoopForTesting(true); });
    // A show every 0.5 + 5 x 0.06 + 1 = 1.8 s, each done 0.75 s after it starts: at 0.75, 2.55, 4.35.
    s.Tick(60 * 4);
    EXPECT_EQ(s.completions, 2);
    s.Tick(30);
    EXPECT_EQ(s.completions, 3);
}

TEST(TextMotionTool, WithoutATextTheToolSwitchesItselfOff) {
    Stage s;
    engine::GameObject* bare = s.canvasObject->CreateChild("Bare");
    // The object is active and has no text on it or below it, so the tool finds nothing while it
    // is being added, and no frame is needed before the checks.
    auto* tool = bare->AddComponent<TextMotionTool>();
    EXPECT_FALSE(tool->Enabled());
    EXPECT_TRUE(tool->TextLayers().empty());
}

TEST(TextMotionTool, AnimatesEveryTextLayerBelowIt) {
    Stage s;
    // Created before the tool, because the layers are counted right after AddTool, without a frame
    // in between.
    engine::RichText* shadow = s.AddText(&s.text->GetGameObject(), "Shadow", "Hello");
    TextMotionTool* tool = s.AddTool();
    ASSERT_EQ(tool->TextLayers().size(), 2u);
    s.Tick(12);
    // Rest follows the main text, so the shadow must carry the same word at the same size for the
    // widths to compare.
    EXPECT_NEAR(s.Width(shadow->TextInfo(), 0) / s.Width(s.Rest(), 0), 1.3f, 1e-3f);
}

}  // namespace
}  // namespace parlor
