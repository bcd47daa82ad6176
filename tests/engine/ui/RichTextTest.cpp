#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ITextMeasurer.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BuildDrawList.h"

namespace engine {
namespace {

// A 200 x 100 rich text at font size 40 on a 1080 x 1920 canvas; the fixed-advance fallback
// makes characters 20 wide and lines 48 high.
struct RichTextScene {
    RichTextScene() {
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* label = canvas->CreateChild("Label");
        label->EnsureRectTransform()->SetSizeDelta({200, 100});
        text = label->AddComponent<RichText>();
    }
    std::vector<DrawItem> Draw() {
        BuildDrawList(engine, list, 1080, 1920);
        return list.Items();
    }
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    RichText* text = nullptr;
    DrawList list;
};

TEST(RichTextTest, LaysCharactersOutAsTheTextIsPlaced) {
    RichTextScene s;
    s.text->SetText("ab\ncd");
    s.text->ForceMeshUpdate();
    const TextMeshInfo& mesh = s.text->TextInfo();
    ASSERT_EQ(mesh.CharacterCount(), 5);
    ASSERT_EQ(mesh.vertices.size(), 20u);
    // Two centred lines of 40: x from -20; the block of 96 is centred: lines from y 48 to 0 to -48.
    struct Expected {
        const char* utf8;
        bool visible;
        int line;
        Vector3 bottomLeft, topRight;
    };
    const Expected expected[] = {
        {"a", true, 0, {-20, 0, 0}, {0, 48, 0}},   {"b", true, 0, {0, 0, 0}, {20, 48, 0}},
        {"\n", false, 0, {20, 0, 0}, {20, 48, 0}}, {"c", true, 1, {-20, -48, 0}, {0, 0, 0}},
        {"d", true, 1, {0, -48, 0}, {20, 0, 0}},
    };
    for (int i = 0; i < 5; ++i) {
        const auto& c = mesh.characterInfo[static_cast<size_t>(i)];
        EXPECT_EQ(c.utf8, expected[i].utf8) << i;
        EXPECT_EQ(c.isVisible, expected[i].visible) << i;
        EXPECT_EQ(c.line, expected[i].line) << i;
        EXPECT_EQ(c.vertexIndex, 4 * i);
        EXPECT_EQ(mesh.vertices[static_cast<size_t>(c.vertexIndex)], expected[i].bottomLeft) << i;
        EXPECT_EQ(mesh.vertices[static_cast<size_t>(c.vertexIndex) + 2], expected[i].topRight) << i;
    }
}

TEST(RichTextTest, DrawsWholeUntilAListenerMovesCharacters) {
    RichTextScene s;
    s.text->SetText("Hi \xc3\xa9");
    auto items = s.Draw();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].text, "Hi \xc3\xa9");

    // Double the size of the "i" about its centre and half-fade the accented letter.
    Connection c = s.text->PreRender().Connect([](TextMeshInfo& mesh) {
        Vector3* q = &mesh.vertices[4];
        Vector3 centre = (q[0] + q[2]) * 0.5f;
        for (int k = 0; k < 4; ++k) q[k] = centre + (q[k] - centre) * 2.0f;
        for (int k = 12; k < 16; ++k) mesh.colors[static_cast<size_t>(k)].a = 0.5f;
    });
    items = s.Draw();
    ASSERT_EQ(items.size(), 3u) << "one item a visible character; the space draws nothing";
    EXPECT_EQ(items[0].text, "H");
    EXPECT_EQ(items[1].text, "i");
    EXPECT_EQ(items[2].text, "\xc3\xa9");
    EXPECT_FLOAT_EQ(items[0].fontSize, 40);
    EXPECT_FLOAT_EQ(items[1].fontSize, 80);
    EXPECT_FLOAT_EQ(items[2].color.a, 0.5f);
    // "Hi é" is 80 wide and centred on the window: the "i" sits at x 520..540.
    EXPECT_FLOAT_EQ((items[1].corners[0].x + items[1].corners[2].x) / 2, 530);

    c.Disconnect();
    EXPECT_EQ(s.Draw().size(), 1u);
}

TEST(RichTextTest, FollowsTheTextServiceLineBreaks) {
    TextService service;
    if (!service.FontsAvailable()) GTEST_SKIP() << "DejaVu fonts not installed";
    ITextMeasurer::SetCurrent(&service);
    RichTextScene s;
    s.text->SetText("aaaa bbbb");
    s.text->GetGameObject().EnsureRectTransform()->SetSizeDelta({120, 200});
    s.text->ForceMeshUpdate();
    const TextMeshInfo& mesh = s.text->TextInfo();
    TextLayout layout = service.Layout("aaaa bbbb", 40, 120);
    ITextMeasurer::SetCurrent(nullptr);
    ASSERT_EQ(layout.lines.size(), 2u);
    ASSERT_EQ(mesh.CharacterCount(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(mesh.characterInfo[static_cast<size_t>(i)].line, i < 5 ? 0 : 1) << i;
    // The second word starts its line, left of where the first word ends.
    EXPECT_LT(mesh.vertices[5 * 4].x, mesh.vertices[3 * 4 + 2].x);
    EXPECT_FLOAT_EQ(mesh.vertices[5 * 4 + 2].y, mesh.vertices[0].y);  // line 1's top is line 0's bottom
}

}  // namespace
}  // namespace engine
