/*
 * Picks sprite, size and tint for one tile: the palette's picture untinted, or a plain coloured
 * shape.
 */
#include "Game/Minigames/CaptureCat/Views/CtcTileLooks.h"

#include "Game/Minigames/CaptureCat/Configs/CtcTilePalette.h"

namespace parlor::capturecat {

namespace {

constexpr engine::Color TileFloorLight{0.96f, 0.90f, 0.78f, 1};
constexpr engine::Color TileFloorDark{0.91f, 0.84f, 0.71f, 1};
constexpr engine::Color TileWall{0.43f, 0.31f, 0.25f, 1};
constexpr engine::Color TileInnerWall{0.33f, 0.24f, 0.20f, 1};

}  // namespace

// A missing palette also counts as procedural, which is why Look can use palette and picture
// unchecked after this test.
bool CtcTileLooks::IsProcedural(const CtcTilePalette* palette, std::string_view tile) {
    const VTSpriteReference* picture = palette ? palette->Tile(tile) : nullptr;
    return AbstractVTAssetReference::IsNullEquivalent(picture);
}

engine::TileLook CtcTileLooks::Look(const CtcTilePalette* palette, std::string_view tile, bool inner, Vector2Int cell) {
    if (!IsProcedural(palette, tile)) return {palette->Tile(tile)->ToStringId(), {1, 1}, engine::Color::White()};
    // Checkerboard by parity: (0,0) and (1,1) are light, (1,0) is dark. A negative odd sum leaves
    // -1, still not 0, so the pattern holds there too.
    if (tile == "Floor") return {"rounded_rect", {0.96f, 0.96f}, ((cell.x + cell.y) % 2 == 0) ? TileFloorLight : TileFloorDark};
    // Slightly over a cell, so neighbouring wall tiles join without a seam.
    return {"white", {1.02f, 1.02f}, inner ? TileInnerWall : TileWall};
}

}  // namespace parlor::capturecat
