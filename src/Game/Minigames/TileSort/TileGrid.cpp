/*
 * Models a level in play: its tiles, the cells they lie on, which tile covers which, the tray and
 * the extra space. The constructor sorts the level's tiles, settles their shapes and hands them to
 * InitializeGrid, which creates the Tile objects in _tiles. _allTiles, _cells, _extraSpace and the
 * links between tiles are plain pointers into that store. RemoveTile clears those pointers but
 * leaves the object alive, so RestoreTile can put it back. Links are worked out from shared cells,
 * so a tile's cells must be right before its links are rebuilt.
 */
#include "Game/Minigames/TileSort/TileGrid.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "Game/Minigames/TileSort/ConstantSeedGenerator.h"
#include "Game/Minigames/TileSort/TileGridSimulator.h"
#include "Game/Minigames/TileSort/TileRandomizer.h"
#include "Game/Minigames/TileSort/TileShapeRemapper.h"
#include "Game/Minigames/TileSort/TileSortLevelData.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Utilities/Logging/ELog.h"

namespace parlor::tilesort {

namespace {

// A level the rules refuse fails its build, except in the level editor, which shows the level anyway.
void Report(const std::string& problem) {
    if (!BootGameState::IsUsingLevelEditor) throw std::logic_error(problem);
    ELog::LogError(problem);
}

template <class F>
void ForEachCell(const Tile& tile, F f) {
    // Position is the smallest corner: a 2 x 2 tile at (4, 6) visits (4, 6), (4, 7), (5, 6) and
    // (5, 7).
    for (int dx = 0; dx < tile.Dimensions.x; ++dx)
        for (int dy = 0; dy < tile.Dimensions.y; ++dy) f(Vector2Int{tile.Position.x + dx, tile.Position.y + dy});
}

void Erase(std::vector<Tile*>& tiles, const Tile* tile) { std::erase(tiles, tile); }

bool Contains(const std::vector<Tile*>& tiles, const Tile* tile) { return std::ranges::find(tiles, tile) != tiles.end(); }

// Writes both ends of a link, so Children and Parents stay mirrored. It does not look for an
// existing link; callers make sure a pair is related once.
void Relate(Tile& upper, Tile& lower) {
    upper.Children.push_back(&lower);
    lower.Parents.push_back(&upper);
}

}  // namespace

TileGrid::TileGrid(std::shared_ptr<const TileSortLevelData> levelData, TileShapeRemapper& shapeRemapper,
                   bool replaceRandomAndEnsureSolvable, std::shared_ptr<TileRandomizer> randomizer, bool runSimulation)
    : _levelData(std::move(levelData)), _randomizer(std::move(randomizer)), _runSimulation(runSimulation) {
    if (!_levelData) throw std::invalid_argument("levelData");
    if (!_randomizer) _randomizer = std::make_shared<TileRandomizer>();
    const std::vector<TileData> sorted = SortedTiles(_levelData->Tiles);
    const bool hasRandom = std::ranges::any_of(sorted, [](const TileData& t) { return t.Shape == TileShape::Random; });
    // Random tiles are filled in only when asked for; otherwise they stay Random on the board. The
    // remapper is used only for a level without random tiles.
    if (hasRandom && replaceRandomAndEnsureSolvable) InitializeGrid(ReplaceRandomsAndEnsureSolvable(sorted));
    else if (!hasRandom) InitializeGrid(shapeRemapper.Remap(sorted));
    else InitializeGrid(sorted);
}

TileGrid TileGrid::CreateForLevel(std::shared_ptr<const TileSortLevelData> levelData) {
    if (!levelData) throw std::invalid_argument("levelData");
    // The seed has to be read here, before levelData is moved into the constructor below.
    auto randomizer = std::make_shared<TileRandomizer>(std::make_shared<ConstantSeedGenerator>(levelData->Seed()));
    return TileGrid(std::move(levelData), TileShapeRemapper::Disabled(), true, std::move(randomizer), false);
}

TileGrid::TileGrid(const TileGrid& other) : ILevelModel() { CopyFrom(other); }

TileGrid& TileGrid::operator=(const TileGrid& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

TileGrid::~TileGrid() = default;

// The level data and the randomizer are shared with the other grid, while the tiles are this
// grid's own. When the sizes differ, all old Tile objects are destroyed and pointers to them die;
// when they match, such pointers stay valid but show the copied state.
void TileGrid::CopyFrom(const TileGrid& other) {
    _levelData = other._levelData;
    _randomizer = other._randomizer;
    _runSimulation = other._runSimulation;
    if (_tiles.size() != other._tiles.size()) {
        _tiles.clear();
        // All tiles must exist before the copying starts, since a tile's links may lead to one
        // further on in the list.
        for (std::size_t i = 0; i < other._tiles.size(); ++i) _tiles.push_back(std::make_unique<Tile>());
    }
    // Field by field, so a copy into a grid of the same size keeps its tiles and their lists.
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        Tile& mine = *_tiles[i];
        const Tile& theirs = *other._tiles[i];
        mine.Id = theirs.Id;
        mine.Type = theirs.Type;
        mine.Shape = theirs.Shape;
        mine.Layer = theirs.Layer;
        mine.Position = theirs.Position;
        mine.IsStacked = theirs.IsStacked;
        mine.Dimensions = theirs.Dimensions;
        mine.Children.clear();
        for (const Tile* child : theirs.Children) mine.Children.push_back(Mine(child));
        mine.Parents.clear();
        for (const Tile* parent : theirs.Parents) mine.Parents.push_back(Mine(parent));
    }
    const auto remap = [this](std::vector<Tile*>& mine, const std::vector<Tile*>& theirs) {
        mine.clear();
        for (const Tile* tile : theirs) mine.push_back(Mine(tile));
    };
    remap(_allTiles, other._allTiles);
    remap(_extraSpace, other._extraSpace);
    _cells = other._cells;
    // The copied map still points at the other grid's tiles until this loop replaces each pointer
    // with its counterpart here.
    for (auto& [cell, tiles] : _cells)
        for (Tile*& tile : tiles) tile = Mine(tile);
    _tray = other._tray;
    _sizeMin = other._sizeMin;
    _sizeMax = other._sizeMax;
    _maxStackedLayerOnLastRow = other._maxStackedLayerOnLastRow;
}

std::vector<TileData> TileGrid::SortedTiles(const std::vector<TileData>& tiles) {
    std::vector<TileData> sorted = tiles;
    // Lower layers come first, as AddTile needs, then rows by y, then x. On one layer (2, 4), (0,
    // 4), (6, 2) become (6, 2), (0, 4), (2, 4). Tiles equal in all three keep the level's order,
    // so the ids are the same on each load.
    std::ranges::stable_sort(sorted, [](const TileData& a, const TileData& b) {
        if (a.Layer != b.Layer) return a.Layer < b.Layer;
        if (a.Position.y != b.Position.y) return a.Position.y < b.Position.y;
        return a.Position.x < b.Position.x;
    });
    return sorted;
}

std::vector<TileData> TileGrid::ReplaceRandomsAndEnsureSolvable(const std::vector<TileData>& sorted) {
    const std::vector<TileShape> randomShapes = _levelData->RandomShapes.value_or(std::vector<TileShape>{});
    std::vector<TileData> filled;
    for (int attempt = 0; attempt < NumberOfReplacements; ++attempt) {
        filled = _randomizer->ReplaceRandomTiles(sorted, randomShapes, _levelData->LevelGuid());
        // Without simulation the first filling is taken unchecked; otherwise each filling gets its
        // own tries, and the first one found solvable wins.
        if (!_runSimulation || TileGridSimulator::CheckIfGridIsSolvable(*this, filled, NumberOfTriesPerReplacement)) return filled;
    }
    Report(fmt::format("Generated grid is not solvable. [{}] Random Replacements and [{}] simulations per replacement.",
                       NumberOfReplacements, NumberOfTriesPerReplacement));
    // Reached only when Report logs instead of throwing: the level editor then shows the last
    // filling.
    return filled;
}

bool TileGrid::IsLevelSolved() const {
    // Solved means no Stone tile in _allTiles, which includes the extra space. An empty board
    // counts as solved.
    return std::ranges::none_of(_allTiles, [](const Tile* tile) { return tile->Type == TileType::Stone; });
}

// Tiles in the extra space count with the layer they carry, and a board with no tiles gives 0.
int TileGrid::GetHighestTileLayer() const {
    int highest = 0;
    for (const Tile* tile : _allTiles) highest = std::max(highest, tile->Layer);
    return highest;
}

// Tiles in the extra space have no parents and so pass IsClickable, which is why they are left out
// by name here.
std::vector<Tile*> TileGrid::GetCollectibleTiles() const {
    std::vector<Tile*> tiles;
    for (Tile* tile : _allTiles)
        if (tile->IsClickable() && !IsInExtraSpace(*tile)) tiles.push_back(tile);
    return tiles;
}

std::vector<Tile*> TileGrid::GetNonCollectibleTiles() const {
    std::vector<Tile*> tiles;
    for (Tile* tile : _allTiles)
        if (!tile->IsClickable() && !IsInExtraSpace(*tile)) tiles.push_back(tile);
    return tiles;
}

bool TileGrid::HasNonCollectibleTiles() const {
    return std::ranges::any_of(_allTiles, [this](const Tile* tile) { return !tile->IsClickable() && !IsInExtraSpace(*tile); });
}

bool TileGrid::IsInExtraSpace(const Tile& tile) const { return Contains(_extraSpace, &tile); }

Tile* TileGrid::FindTile(int id) const {
    // A search rather than an index: _allTiles shrinks as tiles go, and restored ones are appended
    // at its end, so ids and places drift apart.
    const auto it = std::ranges::find(_allTiles, id, &Tile::Id);
    return it == _allTiles.end() ? nullptr : *it;
}

// Unlinks the tile from its neighbours on both sides before its own lists are emptied, since those
// lists say which neighbours to visit. Tiles left without parents become clickable.
void TileGrid::RemoveTile(Tile& tile) {
    for (Tile* child : tile.Children) Erase(child->Parents, &tile);
    // A covered tile taken off (by a booster) leaves no stale link above it either.
    for (Tile* parent : tile.Parents) Erase(parent->Children, &tile);
    tile.Children.clear();
    tile.Parents.clear();
    Erase(_allTiles, &tile);
    Erase(_extraSpace, &tile);
    // The cells are found from Position, so the tile must still carry the place it was entered
    // under. A cell that runs empty is dropped from the map.
    ForEachCell(tile, [&](Vector2Int cell) {
        const auto it = _cells.find(cell);
        if (it == _cells.end()) return;
        Erase(it->second, &tile);
        if (it->second.empty()) _cells.erase(it);
    });
}

// Expects a tile already taken off the board: its cells are not cleared here, and _allTiles is
// appended to without a check for duplicates.
void TileGrid::AddTileToExtraSpace(Tile& tile) {
    tile.Children.clear();
    tile.Parents.clear();
    _allTiles.push_back(&tile);
    if (!IsInExtraSpace(tile)) _extraSpace.push_back(&tile);
}

// The counterpart of RemoveTile, for a tile whose Position and Layer are already back. It must not
// be in _allTiles at this point, or it would be listed twice.
void TileGrid::RestoreTile(Tile& tile) {
    _allTiles.push_back(&tile);
    tile.Children.clear();
    tile.Parents.clear();
    ForEachCell(tile, [&](Vector2Int cell) { _cells[cell].push_back(&tile); });
    RebuildRelationshipsForTile(tile);
}

// Links one tile in both directions, where AddTile only looks down, because a restored tile may go
// back underneath others. The Contains checks matter because two tiles can share up to four cells.
void TileGrid::RebuildRelationshipsForTile(Tile& tile) {
    ForEachCell(tile, [&](Vector2Int cell) {
        for (Tile* other : _cells[cell]) {
            if (other == &tile || IsInExtraSpace(*other)) continue;
            if (other->Layer < tile.Layer && !Contains(tile.Children, other)) Relate(tile, *other);
            else if (other->Layer > tile.Layer && !Contains(tile.Parents, other)) Relate(*other, tile);
        }
    });
}

void TileGrid::SwapTilePositions(Tile& a, Tile& b) {
    // Both tiles leave their cells before anything is swapped, because the cells are found from
    // the old positions. Children and Parents are not touched, so they describe the old places
    // until RebuildRelationships runs.
    for (Tile* tile : {&a, &b}) {
        ForEachCell(*tile, [&](Vector2Int cell) {
            const auto it = _cells.find(cell);
            if (it == _cells.end()) return;
            Erase(it->second, tile);
            if (it->second.empty()) _cells.erase(it);
        });
    }
    std::swap(a.Position, b.Position);
    std::swap(a.Layer, b.Layer);
    std::swap(a.IsStacked, b.IsStacked);
    for (Tile* tile : {&a, &b}) ForEachCell(*tile, [&](Vector2Int cell) { _cells[cell].push_back(tile); });
}

void TileGrid::RebuildRelationships() {
    // All links are cleared in a pass of their own: Relate writes into the lower tile too, and
    // clearing inside the next loop would wipe links just made.
    for (Tile* tile : _allTiles) {
        tile->Children.clear();
        tile->Parents.clear();
    }
    for (Tile* tile : _allTiles) {
        if (IsInExtraSpace(*tile)) continue;
        std::vector<Tile*> covered;
        ForEachCell(*tile, [&](Vector2Int cell) {
            const auto it = _cells.find(cell);
            if (it == _cells.end()) return;
            // Looking only at lower layers makes each pair once, from its upper tile. Tiles on the
            // same layer are not linked even when they share a cell.
            for (Tile* other : it->second)
                if (other != tile && !IsInExtraSpace(*other) && other->Layer < tile->Layer && !Contains(covered, other))
                    covered.push_back(other);
        });
        for (Tile* lower : covered) Relate(*tile, *lower);
    }
}

void TileGrid::Reset() {
    _allTiles.clear();
    _tray.Clear();
    _cells.clear();
    _extraSpace.clear();
}

// Links only to tiles already placed, so tiles must arrive from the lowest layer up; one added
// beneath an existing tile would miss its parent.
void TileGrid::AddTile(Tile& tile) {
    // A set rather than a search of the list: a search per tile would make a tall pile cubic.
    std::vector<Tile*> covered;
    std::unordered_set<const Tile*> seen;
    ForEachCell(tile, [&](Vector2Int cell) {
        std::vector<Tile*>& listed = _cells[cell];
        for (Tile* other : listed)
            if (other->Layer < tile.Layer && seen.insert(other).second) covered.push_back(other);
        listed.push_back(&tile);
    });
    for (Tile* lower : covered) Relate(tile, *lower);
    _allTiles.push_back(&tile);
}

void TileGrid::InitializeGrid(const std::vector<TileData>& tiles) {
    // The pointer lists are emptied before _tiles destroys the objects they point to.
    Reset();
    _tiles.clear();
    _sizeMin = {};
    _sizeMax = {};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const TileData& data = tiles[i];
        auto tile = std::make_unique<Tile>();
        // The id equals the index in _tiles.
        tile->Id = static_cast<int>(i);
        tile->Type = data.Type;
        tile->Shape = data.Shape;
        tile->Layer = data.Layer;
        tile->Position = data.Position;
        tile->IsStacked = data.Stacked;
        // The first tile sets both bounds; starting from (0, 0) would stretch a board that begins
        // at x = 4 back to 0. The bounds hold corner positions and leave out the tiles' own width
        // and height.
        if (i == 0) _sizeMin = _sizeMax = data.Position;
        _sizeMin = {std::min(_sizeMin.x, data.Position.x), std::min(_sizeMin.y, data.Position.y)};
        _sizeMax = {std::max(_sizeMax.x, data.Position.x), std::max(_sizeMax.y, data.Position.y)};
        _tiles.push_back(std::move(tile));
    }
    std::map<Vector2Int, int> onLastRow;
    _maxStackedLayerOnLastRow = 0;
    // A second loop, since the last row is known only once _sizeMax is final.
    for (const auto& tile : _tiles) {
        AddTile(*tile);
        if (tile->Position.y != _sizeMax.y) continue;
        // The first tile at a position counts 0 and each further one adds 1, so four tiles on one
        // spot give 3. Tiles that overlap only partly count as separate piles.
        const auto [it, first] = onLastRow.try_emplace(tile->Position, 0);
        if (!first) ++it->second;
        _maxStackedLayerOnLastRow = std::max(_maxStackedLayerOnLastRow, it->second);
    }

    if (tiles.size() % MatchCount != 0)
        Report(fmt::format("Total number of tiles ({}) is not divisible by {}.", tiles.size(), MatchCount));
    std::vector<std::pair<TileShape, int>> perShape;
    // Random tiles are skipped because they have no shape to match yet; the check on the total
    // still includes them.
    for (const TileData& data : tiles) {
        if (data.Shape == TileShape::Random) continue;
        const auto it = std::ranges::find(perShape, data.Shape, &std::pair<TileShape, int>::first);
        if (it == perShape.end()) perShape.emplace_back(data.Shape, 1);
        else ++it->second;
    }
    for (const auto& [shape, count] : perShape)
        if (count % MatchCount != 0)
            Report(fmt::format("Tile shape {} has {} tiles which is not divisible by {}.", TileShapeName(shape), count, MatchCount));
}

// Returns the share of simulated games that were cleared, from 0 to 1. The random tiles are filled
// once, so all runs play the same board and differ only in strategy and run number.
float TileGrid::SimulateGridPlay() {
    const std::vector<TileData> filled = _randomizer->ReplaceRandomTiles(
        SortedTiles(_levelData->Tiles), _levelData->RandomShapes.value_or(std::vector<TileShape>{}), _levelData->LevelGuid());
    int cleared = 0;
    for (int run = 0; run < NumberOfSimulationRuns; ++run) {
        auto level = std::make_shared<TileSortLevelData>(Guid::NewGuid());
        level->RandomShapes = _levelData->RandomShapes;
        level->Tiles = filled;
        // Each run gets a grid of its own, so this grid stays untouched and no run starts from
        // what another left behind.
        TileGrid grid(level, TileShapeRemapper::Disabled(), false, _randomizer, false);
        std::vector<const Tile*> path;
        // The remainder walks through the strategies in turn and starts again after the last.
        const auto strategy = TileGridSimulator::AllStrategies[static_cast<std::size_t>(run) % TileGridSimulator::AllStrategies.size()];
        if (TileGridSimulator::SimulateGame(grid, strategy, path, run)) ++cleared;
    }
    return static_cast<float>(cleared) / static_cast<float>(NumberOfSimulationRuns);
}

}  // namespace parlor::tilesort
