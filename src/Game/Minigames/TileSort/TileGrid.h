#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Game/Core/ILevelModel.h"
#include "Game/Minigames/TileSort/Tile.h"
#include "Game/Minigames/TileSort/TileData.h"
#include "Game/Minigames/TileSort/TileTray.h"
#include "Utilities/Vector2Int.h"

namespace parlor::tilesort {

class TileRandomizer;
class TileShapeRemapper;
class TileSortLevelData;

// The level model of tile sort: the layered tiles still on the board and which covers which,
// the tray of seven and the extra space. Built from a level record (Random tiles filled, or the
// icons remapped), changed only by the game's taps and boosters; it knows nothing of views.
//
// After every public operation: a board tile is listed in each cell of its footprint; of two
// board tiles sharing a cell, the lower one is among the upper's Children and the upper among
// its Parents, each once; tiles of one layer are never related; extra-space tiles are related to
// nothing and listed in no cell; a tile in the tray is neither in AllTiles nor in a cell.
//
// A copy is a board of its own: its tiles are copies, related among themselves.
class TileGrid : public ILevelModel {
public:
    static constexpr int MaxGridWidth = 14;
    static constexpr int MaxGridHeight = 16;
    static constexpr int MatchCount = 3;
    static constexpr int NumberOfReplacements = 100;
    static constexpr int NumberOfTriesPerReplacement = 20;
    static constexpr int NumberOfSimulationRuns = 1000;

    // Sorts the level's tiles (layer, then y, then x), fills its Random tiles when
    // `replaceRandomAndEnsureSolvable` (each fill accepted only once a simulated game clears it,
    // when `runSimulation`), remaps a level without Random tiles, and builds the board. Without a
    // randomizer one seeded from the clock is made. Throws std::logic_error for a level the
    // rules refuse (the tile counts, the fill) unless the level editor is in use, which only logs.
    TileGrid(std::shared_ptr<const TileSortLevelData> levelData, TileShapeRemapper& shapeRemapper,
             bool replaceRandomAndEnsureSolvable = true, std::shared_ptr<TileRandomizer> randomizer = nullptr, bool runSimulation = true);
    // The board the game builds for a launch of `levelData`: Random tiles filled from the level's
    // seed, no simulation, no icon remap (a remap changes no rule).
    static TileGrid CreateForLevel(std::shared_ptr<const TileSortLevelData> levelData);

    TileGrid(const TileGrid& other);
    TileGrid& operator=(const TileGrid& other);
    ~TileGrid() override;

    bool IsLevelSolved() const override;
    bool IsLevelFailed() const override { return _tray.IsFull(); }
    bool CanPlay() const override { return !IsLevelSolved() && !_tray.IsFull(); }

    const std::shared_ptr<const TileSortLevelData>& LevelData() const { return _levelData; }
    const std::shared_ptr<TileRandomizer>& Randomizer() const { return _randomizer; }
    // Every tile on the board and in the extra space, in the order they came.
    const std::vector<Tile*>& AllTiles() const { return _allTiles; }
    int ItemsInTrayCount() const { return _tray.GetTilesCount(); }
    int GetTrayTilesCount() const { return _tray.GetTilesCount(); }
    const TileShapeCounts& GetTrayShapeCounts() const { return _tray.GetShapeCounts(); }
    const TileTray& Tray() const { return _tray; }
    bool IsTrayAlmostFull() const { return _tray.IsAlmostFull(); }
    Vector2Int SizeMin() const { return _sizeMin; }
    Vector2Int SizeMax() const { return _sizeMax; }
    int MaxStackedLayerOnLastRow() const { return _maxStackedLayerOnLastRow; }
    bool HasTileAtPosition(Vector2Int cell) const { return _cells.contains(cell); }
    // 0 when no tile is left.
    int GetHighestTileLayer() const;
    // Clickable tiles of AllTiles not in the extra space, in AllTiles order.
    std::vector<Tile*> GetCollectibleTiles() const;
    std::vector<Tile*> GetNonCollectibleTiles() const;
    bool HasNonCollectibleTiles() const;
    bool IsInExtraSpace(const Tile& tile) const;
    int GetExtraSpaceTileCount() const { return static_cast<int>(_extraSpace.size()); }

    // The tile of the board or the extra space with this id; null when it is elsewhere.
    Tile* FindTile(int id) const;

    bool TryAddTileToTray(const Tile& tile, int matchCount, bool& isMatched) { return _tray.TryAddTile(tile, matchCount, isMatched); }
    // Takes the tile off the board (or out of the extra space).
    void RemoveTile(Tile& tile);
    bool RemoveTileFromTray(TileShape shape) { return _tray.TryRemoveTile(shape); }
    void AddTileToExtraSpace(Tile& tile);
    // Puts a tile of this grid back on the board at its position, related below and above.
    void RestoreTile(Tile& tile);
    // Exchanges position, layer and stacked flag and relists both; relations are left to
    // RebuildRelationships.
    void SwapTilePositions(Tile& a, Tile& b);
    void RebuildRelationships();
    void Reset();
    // Rebuilds the whole board from records: ids are their indexes. Throws std::logic_error (logs
    // only in the level editor) for a tile count or a shape count that is not a multiple of 3.
    void InitializeGrid(const std::vector<TileData>& tiles);

    // A tuning aid: the share of 1000 simulated games, cycling through the strategies, that
    // clear one fill of this grid's level.
    float SimulateGridPlay();

    // The level's tiles in the grid's order: layer, then y, then x (stable).
    static std::vector<TileData> SortedTiles(const std::vector<TileData>& tiles);

private:
    std::vector<TileData> ReplaceRandomsAndEnsureSolvable(const std::vector<TileData>& sorted);
    void AddTile(Tile& tile);
    void RebuildRelationshipsForTile(Tile& tile);
    void CopyFrom(const TileGrid& other);
    Tile* Mine(const Tile* theirs) const { return _tiles[static_cast<std::size_t>(theirs->Id)].get(); }

    std::shared_ptr<const TileSortLevelData> _levelData;
    std::shared_ptr<TileRandomizer> _randomizer;
    bool _runSimulation = true;
    // Every tile made by the last InitializeGrid, by id; the grid owns them wherever they are.
    std::vector<std::unique_ptr<Tile>> _tiles;
    std::vector<Tile*> _allTiles;
    std::vector<Tile*> _extraSpace;
    std::map<Vector2Int, std::vector<Tile*>> _cells;
    TileTray _tray;
    Vector2Int _sizeMin;
    Vector2Int _sizeMax;
    int _maxStackedLayerOnLastRow = 0;
};

}  // namespace parlor::tilesort
