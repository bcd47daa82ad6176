/*
 * Checks a tile-sort level in stages and gathers the reasons it cannot be played. A missing or
 * oversized tile list ends the check at once, then the per-tile and icon-pool checks report their
 * faults together. Only a record that passes those is built into a real grid, which applies the
 * rules and shows whether the board starts solved.
 */
#include "Game/Minigames/TileSort/TileSortLevelValidator.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "Game/Core/Levels/LevelRefusal.h"
#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/TileSortLevelData.h"

namespace parlor::tilesort {

namespace {

// Random is -1, so it fails this test; a caller that accepts it has to test for it first.
bool IsIcon(TileShape shape) {
    const auto value = static_cast<int>(shape);
    return value >= 0 && value < TileIconCount;
}

// Every tile is 2 x 2 cells and stays inside the largest grid a board shows.
constexpr int LastColumn = TileGrid::MaxGridWidth - 2;
// A tile at LastRow fills that row and the next, which is the grid's last.
constexpr int LastRow = TileGrid::MaxGridHeight - 2;

// Keeps going after a fault, so one tile can add up to four reasons and the list covers the whole
// level in one pass.
void CheckTiles(const TileSortLevelData& level, std::vector<std::string>& reasons) {
    for (std::size_t i = 0; i < level.Tiles.size(); ++i) {
        const TileData& tile = level.Tiles[i];
        if (TileTypeName(tile.Type).empty())
            reasons.push_back(fmt::format("Tile {} has unknown type {}.", i, static_cast<int>(tile.Type)));
        if (tile.Shape != TileShape::Random && !IsIcon(tile.Shape))
            reasons.push_back(fmt::format("Tile {} has unknown shape {}; shapes run from 0 to {} (or -1 for a random one).", i,
                                          static_cast<int>(tile.Shape), TileIconCount - 1));
        if (tile.Layer < 0 || tile.Layer > TileSortLevelValidator::MaxLayer)
            reasons.push_back(
                fmt::format("Tile {} lies on layer {}; layers run from 0 to {}.", i, tile.Layer, TileSortLevelValidator::MaxLayer));
        if (tile.Position.x < 0 || tile.Position.x > LastColumn || tile.Position.y < 0 || tile.Position.y > LastRow)
            reasons.push_back(fmt::format("Tile {} at ({}, {}) lies off the board (columns 0 to {}, rows 0 to {}).", i,
                                          tile.Position.x, tile.Position.y, LastColumn, LastRow));
    }
}

}  // namespace

std::vector<std::string> TileSortLevelValidator::Validate(const TileSortLevelData& level) {
    if (!level.HasTiles) return {"The level has no \"tiles\"."};
    // The cap is 7 * 8 * 10 = 560 tiles; checking it first keeps an oversized list from yielding
    // reasons for each tile.
    if (level.Tiles.size() > static_cast<std::size_t>(MaxTiles))
        return {fmt::format("The level has {} tiles; a level holds at most {}.", level.Tiles.size(), MaxTiles)};
    std::vector<std::string> reasons;
    CheckTiles(level, reasons);
    // The pool must name real icons: -1 is accepted as a tile's shape but refused here.
    if (level.RandomShapes)
        for (const TileShape shape : *level.RandomShapes)
            if (!IsIcon(shape))
                reasons.push_back(fmt::format("\"random_shapes\" holds {}, which is no icon (icons run from 0 to {}).",
                                              static_cast<int>(shape), TileIconCount - 1));
    // Building the grid relies on ranges checked above, so a faulty record stops here.
    if (!reasons.empty()) return reasons;
    try {
        // The grid takes shared ownership of its data, hence the copy of the caller's level.
        const TileGrid board = TileGrid::CreateForLevel(std::make_shared<TileSortLevelData>(level));
        if (board.IsLevelSolved()) reasons.emplace_back(LevelRefusal::StartsSolvedMessage);
    } catch (const std::logic_error& e) {
        // A rule refusal thrown as a logic_error, or a type derived from it, becomes one more
        // reason; other exceptions pass through to the caller.
        reasons.emplace_back(e.what());
    }
    return reasons;
}

void TileSortLevelValidator::ThrowIfInvalid(const TileSortLevelData& level) { LevelRefusal::ThrowIfAny(Validate(level)); }

}  // namespace parlor::tilesort
