#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/world/Renderer2D.h"

namespace engine {

// How one tile of a tile map looks: a sprite stretched to `size` (in cells) and tinted.
struct TileLook {
    std::string sprite;
    Vector2 size{1, 1};
    Color color = Color::White();
};

// A grid of tiles on cells of `cellSize` world units, drawn as one renderer: cell (x, y) has its
// centre at ((x + 0.5) * cellSize.x, (y + 0.5) * cellSize.y) in the object's local space, y up.
// Each set tile draws one quad, tinted by the tile's colour times the renderer's.
class Tilemap : public Renderer2D {
public:
    using Cell = std::pair<int, int>;

    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 CellSize() const { return _cellSize; }

    void SetTile(int x, int y, TileLook look) { _tiles[{x, y}] = std::move(look); }
    // Removes the tile; nothing when the cell has none.
    void ClearTile(int x, int y) { _tiles.erase({x, y}); }
    void ClearAllTiles() { _tiles.clear(); }
    // The cell's tile; none when it has none.
    std::optional<TileLook> GetTile(int x, int y) const;
    bool HasTile(int x, int y) const { return _tiles.contains({x, y}); }
    int TileCount() const { return static_cast<int>(_tiles.size()); }
    const std::map<Cell, TileLook>& Tiles() const { return _tiles; }

    // The cell's centre, in the object's local space and in the world.
    Vector3 GetCellCenterLocal(int x, int y) const;
    Vector3 GetCellCenterWorld(int x, int y) const;
    // The cell holding a world point.
    Cell WorldToCell(Vector3 world) const;

    void Populate(DrawList& list, const Camera& camera) const override;

private:
    Vector2 _cellSize{1, 1};
    std::map<Cell, TileLook> _tiles;
};

}  // namespace engine
