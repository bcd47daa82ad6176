/*
 * Checks a tilemap's grid arithmetic and what its tiles add to the draw list. The first test
 * converts cells to world centres and points back to cells, with the object away from the origin.
 * The second edits tiles, builds the list and compares tint, order and pixel bounds, then clears
 * the map and builds into the same list again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Tilemap.h"

namespace engine {
namespace {

// A 1080 x 1920 window over a camera of size 5 at the origin: 192 pixels per world unit, the
// origin at the window's centre.
struct TileScene {
    // The members below are initialised before this body runs, the engine first, so the scene
    // reference is already valid here.
    TileScene() { scene.CreateObject("Camera")->AddComponent<Camera>(); }
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    DrawList list;
};

TEST(TilemapTest, CellsSitOnTheGridFromTheObjectsOriginAndWorldPointsFindTheirCell) {
    TileScene w;
    GameObject* board = w.scene.CreateObject("Board");
    board->GetTransform().SetLocalPosition({-3.5f, 4.5f, 0});
    auto* map = board->AddComponent<Tilemap>();
    struct Case {
        int x, y;
        Vector3 world;
    };
    // A cell's centre is the object's origin plus (cell + 0.5) x cell size: for (2, -1), x = -3.5
    // + 2.5 = -1 and y = 4.5 - 0.5 = 4.
    const Case cases[] = {{0, 0, {-3, 5, 0}}, {2, -1, {-1, 4, 0}}, {-1, -9, {-4, -4, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const Vector3 centre = map->GetCellCenterWorld(c.x, c.y);
        EXPECT_FLOAT_EQ(centre.x, c.world.x);
        EXPECT_FLOAT_EQ(centre.y, c.world.y);
        // Negative cells need rounding down, not towards zero: world (-4, -4) is local (-0.5,
        // -8.5), which belongs to cell (-1, -9), whereas cutting off the fraction would give (0,
        // -8).
        EXPECT_EQ(map->WorldToCell(c.world), (Tilemap::Cell{c.x, c.y}));
        EXPECT_EQ(map->WorldToCell({c.world.x + 0.49f, c.world.y - 0.49f, 0}), (Tilemap::Cell{c.x, c.y})) << "anywhere inside the cell";
    }
    map->SetCellSize({2, 2});
    // The cell size scales the half-cell step too: (1 + 0.5) x 2 = 3 and (-1 + 0.5) x 2 = -1.
    EXPECT_FLOAT_EQ(map->GetCellCenterLocal(1, -1).x, 3);
    EXPECT_FLOAT_EQ(map->GetCellCenterLocal(1, -1).y, -1);
}

TEST(TilemapTest, EachTileDrawsOneTintedQuadOfItsSizeAtItsCellAndClearedTilesDrawNothing) {
    TileScene w;
    auto* map = w.scene.CreateObject("Map")->AddComponent<Tilemap>();
    map->SetColor({1, 0.5f, 1, 0.5f});
    map->SetTile(0, 0, {"floor", {1, 1}, {1, 0.5f, 1, 1}});
    map->SetTile(-1, 0, {"frame", {0.5f, 0.5f}, Color::White()});
    map->SetTile(0, 0, {"floor", {1, 1}, {1, 0.5f, 1, 1}});  // set again: still one tile
    map->SetTile(3, 3, {"gone", {1, 1}, Color::White()});
    map->ClearTile(3, 3);
    // Clearing a cell that holds no tile must leave the count unchanged.
    map->ClearTile(7, 7);
    EXPECT_EQ(map->TileCount(), 2);
    EXPECT_FALSE(map->GetTile(3, 3).has_value());
    ASSERT_TRUE(map->GetTile(-1, 0).has_value());
    EXPECT_EQ(map->GetTile(-1, 0)->sprite, "frame");

    BuildDrawList(w.engine, w.list, 1080, 1920);
    ASSERT_EQ(w.list.Items().size(), 2u);
    // The frame was set after the floor, so this order comes from the cells and not from the order
    // of the calls.
    const DrawItem& frame = w.list.Items()[0];  // cells in order: (-1, 0) first
    const DrawItem& floor = w.list.Items()[1];
    EXPECT_EQ(frame.sprite, "frame");
    EXPECT_EQ(floor.sprite, "floor");
    EXPECT_FLOAT_EQ(floor.color.g, 0.25f) << "the tile's tint times the map's";
    EXPECT_FLOAT_EQ(floor.color.a, 0.5f);
    // Floor (0, 0) spans world (0, 0) to (1, 1): 192 pixels from the centre, y down on screen.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    // Taking the extremes of the corners gives the bounds without relying on which corner comes
    // first.
    for (const Vector2& corner : floor.corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    EXPECT_NEAR(left, 540, 0.01f);
    EXPECT_NEAR(right, 540 + 192, 0.01f);
    EXPECT_NEAR(bottom, 960, 0.01f);
    EXPECT_NEAR(top, 960 - 192, 0.01f);
    float frameWidth = 0;
    for (const Vector2& corner : frame.corners) frameWidth = std::max(frameWidth, std::abs(corner.x - frame.corners[0].x));
    EXPECT_NEAR(frameWidth, 96, 0.01f) << "half a cell wide";

    map->ClearAllTiles();
    // The list still holds two quads from the earlier build; finding it empty shows that a build
    // starts afresh and does not append.
    BuildDrawList(w.engine, w.list, 1080, 1920);
    EXPECT_TRUE(w.list.Items().empty());
}

}  // namespace
}  // namespace engine
