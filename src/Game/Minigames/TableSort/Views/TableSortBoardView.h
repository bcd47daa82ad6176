#pragma once

#include <map>
#include <string>
#include <vector>

#include "Utilities/Vector2Int.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Tilemap;
}

namespace parlor::tablesort {

class TableSortLevel;

// One tile of a frame design at its grid cell.
struct FrameData {
    Vector2Int pos;
    std::string tile;
    FrameData() = default;
    FrameData(Vector2Int p, std::string t) : pos(p), tile(std::move(t)) {}
};

// A frame design: its anchor (column, row) and its tiles. A generated design has no tiles of its
// own: they follow the outline of each level's board, and its anchor the row above its top.
struct LevelFrameScriptable {
    Vector2Int pos;
    std::vector<FrameData> frame;
    bool generated = false;

    static LevelFrameScriptable Generated() {
        LevelFrameScriptable design;
        design.generated = true;
        return design;
    }
};

// The board's floor and frame as tile maps on the board's cell grid (cell size 1): board
// position (x, y) is grid cell (x, -y), whose centre is (x + 0.5, -y + 0.5) from the board's
// origin. The floor map draws under the frame map.
class TableSortBoardView : public engine::Component {
public:
    TableSortBoardView() { _receivesUpdates = false; }

    // Floor under every cell that is not Ground; the frame design of the level's frame id when
    // that is a valid index, with the table's edge below it; floor alone otherwise.
    void Init(const TableSortLevel& level);
    // World centre of the cell's grid cell.
    engine::Vector3 GetCellPosition(Vector2Int position) const;
    // The frame pieces around the level's floor, at grid cells, each keyed by the kind of piece
    // it is ("frame_" and the kind's name); the anchor is the row above the topmost piece.
    static LevelFrameScriptable GenerateFrame(const TableSortLevel& level);
    static constexpr const char* GeneratedTilePrefix = "frame_";

    // The tile key at a grid cell; empty when none is set.
    std::string GetTile(Vector2Int gridCell) const;
    const std::map<Vector2Int, std::string>& Tiles() const { return _tiles; }
    int FrameLevelIndex() const { return _frameLevelIndex; }
    // The drawn maps; null before Init.
    engine::Tilemap* FloorMap() const { return _floorMap.Get(); }
    engine::Tilemap* FrameMap() const { return _frameMap.Get(); }
    // A generated frame's pieces, on half cells.
    engine::Tilemap* TrimMap() const { return _trimMap.Get(); }

    std::string _frameTile = "frame";
    std::string _fieldTile = "field";
    std::vector<LevelFrameScriptable> _frames;
    // Where the tile maps go; the view's own object without one.
    engine::Ref<engine::GameObject> _tilemap;

private:
    void SetTile(Vector2Int gridCell, const std::string& tile);
    // Floor of the level at a grid cell.
    bool IsBoardCell(Vector2Int gridCell) const;
    void Draw();

    int _frameLevelIndex = 0;
    bool _generatedFrame = false;
    int _edgeRow = 0;
    const TableSortLevel* _level = nullptr;
    std::map<Vector2Int, std::string> _tiles;
    engine::Ref<engine::Tilemap> _floorMap;
    engine::Ref<engine::Tilemap> _frameMap;
    engine::Ref<engine::Tilemap> _trimMap;
};

}  // namespace parlor::tablesort
