/*
 * Builds small scenes, turns them into a draw list and checks the order, pixel positions, colours
 * and mesh data of the items. WorldScene supplies the engine, the camera and one list that its
 * Draw call refills, so a reference into an earlier result does not outlive the next Draw.
 * Expected positions are written as the window centre (540, 960) plus or minus offsets at 192
 * pixels a unit, with y growing downwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/Camera.h"
#include "engine/world/Gradient.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer2D.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"
#include "WorldSceneFixture.h"

namespace engine {
namespace {

using worldtest::WorldScene;

// Reduces a draw list to its sprite keys in draw order, so that a whole sorting result can be
// compared in one line.
std::vector<std::string> Sprites(const DrawList& list) {
    std::vector<std::string> out;
    for (const DrawItem& item : list.Items()) out.push_back(item.sprite);
    return out;
}

TEST(WorldRenderSystemTest, SortsByLayerThenOrderThenHierarchyBelowTheUi) {
    WorldScene w;
    SortingLayers::Define("Board", 5);
    w.Sprite("board-late", 5, 0);
    w.Sprite("default-2", 0, 2);
    w.Sprite("default-1", 0, 1);
    // Created on layer 0 and then moved by name to layer 5. It ties with "board-late" on layer and
    // order, so the later place in the hierarchy puts it second, despite its name.
    w.Sprite("board-early", 0)->SetSortingLayer("Board");
    w.Sprite("default-1b", 0, 1);
    GameObject* canvasObject = w.scene.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    // The UI image comes last in the list, so it is drawn over the world sprites even though those
    // on "Board" have a higher layer.
    GameObject* hud = canvasObject->CreateChild("Hud");
    hud->AddComponent<Image>()->SetSprite("hud");
    EXPECT_EQ(Sprites(w.Draw()), (std::vector<std::string>{"default-1", "default-1b", "default-2", "board-late", "board-early", "hud"}));
    EXPECT_EQ(w.list.clearColor, (Color{0, 0, 1, 1}));
}

TEST(WorldRenderSystemTest, SpriteCornersGoThroughTheCamera) {
    struct Case {
        const char* name;
        bool flipX, flipY;
        Vector2 lowerLeft;  // where corner 0 (mapped to the sprite's lower left) lands
    };
    // The sprite's centre is at world (1, 0), pixel (732, 960), and its half size is 96 by 48
    // pixels. Unflipped, corner 0 lands at (636, 1008); flipX moves it to x 828 and flipY to y
    // 912. A flip thus swaps corner positions.
    const Case cases[] = {
        {"plain", false, false, {540 + 192 - 96, 960 + 48}},
        {"flipX", true, false, {540 + 192 + 96, 960 + 48}},
        {"flipY", false, true, {540 + 192 - 96, 960 - 48}},
    };
    for (const Case& c : cases) {
        WorldScene w;
        SpriteRenderer* s = w.Sprite("tile", 0, 0, {1, 0, 0});
        s->SetSize({1, 0.5f});
        s->SetFlip(c.flipX, c.flipY);
        const DrawList& list = w.Draw();
        ASSERT_EQ(list.Size(), 1u);
        EXPECT_NEAR(list.Items()[0].corners[0].x, c.lowerLeft.x, 1e-3f) << c.name;
        EXPECT_NEAR(list.Items()[0].corners[0].y, c.lowerLeft.y, 1e-3f) << c.name;
    }
}

TEST(WorldRenderSystemTest, NothingIsDrawnWithoutACamera) {
    Engine engine;
    engine.Scenes().ActiveScene().CreateObject("S")->AddComponent<SpriteRenderer>();
    DrawList list;
    BuildDrawList(engine, list, 100, 100);
    EXPECT_TRUE(list.Items().empty());
    // The list still takes on the window size, even though there is no camera to draw with.
    EXPECT_EQ(list.width, 100);
}

TEST(LineRendererTest, BuildsAStripOfQuadsWithMitredJoints) {
    WorldScene w;
    auto* line = w.scene.CreateObject("Line")->AddComponent<LineRenderer>();
    line->SetPoints({{0, 0}, {1, 0}, {1, 1}});
    line->SetWidth(0.5f);
    const DrawList& open = w.Draw();
    ASSERT_EQ(open.Size(), 1u);
    const DrawItem& mesh = open.Items()[0];
    EXPECT_EQ(mesh.kind, DrawKind::Mesh);
    // Three points give two vertices each, and the two segments between them take two triangles
    // each: 2 * 6 = 12 indices.
    ASSERT_EQ(mesh.vertices.size(), 6u);
    EXPECT_EQ(mesh.indices.size(), 12u);
    // The start is pushed straight out by half the width (48 pixels) on each side.
    EXPECT_NEAR(mesh.vertices[0].position.y, 960 + 48, 1e-3f);
    // Even indices hold one side of the strip and odd ones the other; the joint checks below
    // depend on that pairing.
    EXPECT_NEAR(mesh.vertices[1].position.y, 960 - 48, 1e-3f);
    // The right-angle joint's vertices sit on the diagonal, where both edges' sides meet.
    EXPECT_NEAR(mesh.vertices[2].position.x, 540 + 192 + 48, 1e-3f);
    EXPECT_NEAR(mesh.vertices[2].position.y, 960 + 48, 1e-3f);
    EXPECT_NEAR(mesh.vertices[3].position.x, 540 + 192 - 48, 1e-3f);
    EXPECT_NEAR(mesh.vertices[3].position.y, 960 - 48, 1e-3f);

    // Closing the line adds a third segment from the last point back to the first, hence 12 + 6 =
    // 18 indices.
    line->SetLoop(true);
    EXPECT_EQ(w.Draw().Items()[0].indices.size(), 18u);
}

TEST(LineRendererTest, AGradientTintsTheLineAlongItsLength) {
    WorldScene w;
    auto* line = w.scene.CreateObject("Line")->AddComponent<LineRenderer>();
    // Three quarters of the length lie before the middle point.
    line->SetPoints({{0, 0}, {3, 0}, {4, 0}});
    line->SetColor({1, 1, 1, 0.5f});
    // This is a copy, not a reference, because the Draw further down refills the same list.
    const DrawItem plain = w.Draw().Items()[0];
    for (const auto& v : plain.vertices) EXPECT_EQ(v.color, Color::White()) << "no gradient: untinted";

    Gradient fade;
    // Colour and alpha have separate keys: red stays constant while alpha falls from 1 at the
    // start to 0 at the end.
    fade.SetKeys({{Color{1, 0, 0, 1}, 0}, {Color{1, 0, 0, 1}, 1}}, {{1, 0}, {0, 1}});
    line->SetColorGradient(fade);
    const DrawItem& mesh = w.Draw().Items()[0];
    ASSERT_EQ(mesh.vertices.size(), 6u);
    EXPECT_EQ(mesh.color, (Color{1, 1, 1, 0.5f})) << "the line's own colour still tints it";
    // The gradient is sampled by distance, not by point index: the middle point is 3 of 4 units
    // along, so its alpha is 1 - 0.75 = 0.25. By index it would be 0.5.
    const float expected[] = {1, 0.25f, 0};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        for (size_t side = 0; side < 2; ++side) {
            // Both vertices of a point share its colour, so the tint varies along the line and not
            // across it.
            EXPECT_NEAR(mesh.vertices[2 * i + side].color.a, expected[i], 1e-5f);
            EXPECT_EQ(mesh.vertices[2 * i + side].color.g, 0.0f);
        }
    }
}

TEST(MeshRenderer2DTest, TransformsVerticesAndRejectsBadIndices) {
    WorldScene w;
    GameObject* o = w.scene.CreateObject("Liquid");
    o->GetTransform().SetLocalScale({2, 2, 1});
    auto* mesh = o->AddComponent<MeshRenderer2D>();
    // One colour is given for three vertices. The first vertex takes it and the others fall back
    // to white, as checked below.
    mesh->SetMesh({{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2}, {Color{1, 0, 0, 1}});
    const DrawList& list = w.Draw();
    ASSERT_EQ(list.Size(), 1u);
    const DrawItem& item = list.Items()[0];
    // With the object scaled by 2, one mesh unit is 2 * 192 = 384 pixels, and a positive world y
    // is subtracted from the centre's 960.
    EXPECT_EQ(item.vertices[1].position, (Vector2{540 + 384, 960}));
    EXPECT_EQ(item.vertices[2].position, (Vector2{540, 960 - 384}));
    EXPECT_EQ(item.vertices[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(item.vertices[1].color, Color::White());
    // Index 1 does not exist in a mesh with one vertex. The next call fails for another reason:
    // its indices are in range, but two of them do not make a triangle.
    EXPECT_THROW(mesh->SetMesh({{0, 0}}, {0, 0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh->SetMesh({{0, 0}, {1, 1}, {2, 2}}, {0, 1}), std::invalid_argument);
}

TEST(WorldRenderSystemTest, ASortingGroupDrawsItsRenderersAsOneUnitAtTheGroupsOrder) {
    WorldScene w;
    // Two pieces of two parts each: the group keeps a piece's parts together, whatever their own
    // orders say against the other piece's.
    auto piece = [&](const std::string& name, int groupOrder) {
        GameObject* root = w.scene.CreateObject(name);
        auto* group = root->AddComponent<SortingGroup>();
        group->SetSortingOrder(groupOrder);
        // The part orders of -50 and 50 lie far outside the group orders, so parts would
        // interleave across pieces if they were compared directly.
        for (auto [part, order] : {std::pair{"back", -50}, std::pair{"front", 50}}) {
            auto* s = root->CreateChild(part)->AddComponent<SpriteRenderer>();
            s->SetSprite(name + "-" + part);
            s->SetOrderInLayer(order);
        }
        return group;
    };
    SortingGroup* upper = piece("upper", 10);
    piece("lower", 5);
    w.Sprite("loose", 0, 7);
    EXPECT_EQ(Sprites(w.Draw()), (std::vector<std::string>{"lower-back", "lower-front", "loose", "upper-back", "upper-front"}));

    // Moving only the group's order moves both of its parts together, now ahead of the group at 5
    // and the loose sprite at 7.
    upper->SetSortingOrder(0);
    EXPECT_EQ(Sprites(w.Draw()), (std::vector<std::string>{"upper-back", "upper-front", "lower-back", "lower-front", "loose"}));
    // A disabled group lets its renderers sort on their own again.
    upper->SetEnabled(false);
    // The upper parts now compete with their own -50 and 50, so they end up on either side of the
    // lower group, which is still sorted as a unit at 5.
    EXPECT_EQ(Sprites(w.Draw()), (std::vector<std::string>{"upper-back", "lower-back", "lower-front", "loose", "upper-front"}));
}

}  // namespace
}  // namespace engine
