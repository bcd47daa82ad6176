/*
 * Builds a table-sort board's floor and frame as a map from grid cell to tile key, then paints
 * that map onto three tile maps. Init fills the floor first, then the chosen frame design, then
 * the table around it, so a later key replaces an earlier one on the same cell. Draw reads the
 * finished map and sends each key to the floor, frame or trim map. Grid rows are board rows
 * negated, and conversions between the two go through that sign change.
 */
#include "Game/Minigames/TableSort/Views/TableSortBoardView.h"

#include <algorithm>

#include "Game/Minigames/TableSort/Models/TableSortLevel.h"
#include "Utilities/FrameGenerator.h"
#include "Utilities/IntGrid.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Tilemap.h"

namespace parlor::tablesort {


void TableSortBoardView::Init(const TableSortLevel& level) {
    // Only a pointer is kept, and IsBoardCell reads through it while drawing, so the level must
    // outlive its use here.
    _level = &level;
    _frameLevelIndex = level.FrameId();
    _tiles.clear();
    _generatedFrame = false;
    for (const auto& [position, cell] : level.Items())
        if (cell->Type() != BoardElementType::Ground) SetTile({position.x, -position.y}, _fieldTile);
    // An index outside the list, such as -1, skips the whole block and leaves only floor tiles to
    // draw.
    if (_frameLevelIndex >= 0 && _frameLevelIndex < static_cast<int>(_frames.size())) {
        const LevelFrameScriptable& chosen = _frames[static_cast<std::size_t>(_frameLevelIndex)];
        // The flag is taken from the configured design, because the one GenerateFrame returns has
        // its own flag left false.
        _generatedFrame = chosen.generated;
        const LevelFrameScriptable design = chosen.generated ? GenerateFrame(level) : chosen;
        // The row just before the anchor is the edge row; Draw fills its generated pieces whole.
        _edgeRow = design.pos.y - 1;
        // These start values hold when the edge row has no design tile: each column from -4 to 10
        // is then below 100, so the whole row gets the frame tile.
        int smallest = 100, largest = -100;
        for (const FrameData& data : design.frame) {
            SetTile(data.pos, data.tile);
            if (data.pos.y + 1 == design.pos.y) {
                smallest = std::min(smallest, data.pos.x);
                largest = std::max(largest, data.pos.x);
            }
        }
        // The table goes on below and beside the frame.
        for (int c = -4; c <= 10; ++c) {
            // With the anchor at row 2 this fills rows 2 to 11, while the next line extends row 1
            // only outside the columns the design already covers there.
            for (int r = design.pos.y; r <= design.pos.y + 9; ++r) SetTile({c, r}, _fieldTile);
            if (c < smallest || c > largest) SetTile({c, design.pos.y - 1}, _frameTile);
        }
    }
    Draw();
}

// Marks non-Ground cells as 1 in a row-by-column grid, lets FrameGenerator outline them, and turns
// its pieces into tiles keyed by piece type.
LevelFrameScriptable TableSortBoardView::GenerateFrame(const TableSortLevel& level) {
    IntGrid floor(level.Height(), level.Width());
    for (const auto& [position, cell] : level.Items())
        if (cell->Type() != BoardElementType::Ground && floor.Contains(position.y, position.x)) floor.Set(position.y, position.x, 1);
    LevelFrameScriptable design;
    int top = 0;
    for (const FramePiece& piece : FrameGenerator::GenerateFrame(floor)) {
        const Vector2Int cell{piece.position.x, -piece.position.y};
        design.frame.emplace_back(cell, std::string(GeneratedTilePrefix) + ToString(piece.frameType));
        // The first piece sets the top outright, so an outline lying wholly in negative rows is
        // not held at 0. Pieces reaching grid row -1 at most give the anchor (0, 0) and the edge
        // row -1.
        top = design.frame.size() == 1 ? cell.y : std::max(top, cell.y);
    }
    design.pos = {0, top + 1};
    return design;
}

bool TableSortBoardView::IsBoardCell(Vector2Int gridCell) const {
    if (!_level) return false;
    const auto& items = _level->Items();
    // Negating the row turns the grid cell back into the board position the level is keyed by.
    const auto it = items.find({gridCell.x, -gridCell.y});
    return it != items.end() && it->second->Type() != BoardElementType::Ground;
}

void TableSortBoardView::SetTile(Vector2Int gridCell, const std::string& tile) { _tiles[gridCell] = tile; }

std::string TableSortBoardView::GetTile(Vector2Int gridCell) const {
    const auto it = _tiles.find(gridCell);
    return it == _tiles.end() ? std::string{} : it->second;
}

// With the origin at (0, 0), board position (2, 3) is grid cell (2, -3) and gives (2.5, -2.5).
// Only the transform's position is applied, not its rotation or scale.
engine::Vector3 TableSortBoardView::GetCellPosition(Vector2Int position) const {
    const engine::Vector3 origin = GetTransform().Position();
    return {origin.x + static_cast<float>(position.x) + 0.5f, origin.y - static_cast<float>(position.y) + 0.5f, origin.z};
}

void TableSortBoardView::Draw() {
    engine::GameObject* parent = _tilemap.Get() ? _tilemap.Get() : &GetGameObject();
    // A map is created on first use and afterwards cleared and reused, so a second Init leaves no
    // tiles of the previous level behind.
    const auto map = [parent](engine::Ref<engine::Tilemap>& kept, const char* name, int order) -> engine::Tilemap& {
        if (!kept.Get()) {
            auto* created = parent->CreateChild(name)->AddComponent<engine::Tilemap>();
            created->SetOrderInLayer(order);
            kept = created;
        }
        kept.Get()->ClearAllTiles();
        return *kept.Get();
    };
    engine::Tilemap& floor = map(_floorMap, "Floor", -50);
    engine::Tilemap& frame = map(_frameMap, "Frame", -40);
    const engine::TileLook floorLook{"white", {0.98f, 0.98f}, {0.82f, 0.64f, 0.45f, 1}};
    engine::Tilemap& trim = map(_trimMap, "Trim", -40);
    // Half-size cells split a grid cell into four: grid cell (3, -2) covers trim columns 6 and 7
    // and rows -4 and -3.
    trim.SetCellSize({0.5f, 0.5f});
    const engine::TileLook frameLook{"rounded_rect", {1.02f, 1.02f}, {0.45f, 0.28f, 0.16f, 1}};
    const engine::TileLook trimLook{"white", {1.0f, 1.0f}, {0.45f, 0.28f, 0.16f, 1}};
    for (const auto& [cell, tile] : _tiles) {
        // The plain frame key lacks the underscore of the generated prefix, so it needs its own
        // test to join the trim when the frame is generated.
        if (tile == _fieldTile) floor.SetTile(cell.x, cell.y, floorLook);
        else if (!tile.starts_with(GeneratedTilePrefix) && !(tile == _frameTile && _generatedFrame))
            frame.SetTile(cell.x, cell.y, frameLook);
        else
            // A generated piece is half a cell deep: of its four quarters, those that touch the
            // board, so the trim hugs the cells and meets itself at the corners. The table's edge
            // row, which the board hangs from, is a whole cell deep.
            for (int qy = 0; qy < 2; ++qy)
                for (int qx = 0; qx < 2; ++qx) {
                    // Each quarter looks towards its own corner, so the left lower one checks the
                    // left, lower and diagonal left-lower neighbours.
                    const int dx = qx == 0 ? -1 : 1, dy = qy == 0 ? -1 : 1;
                    if (cell.y == _edgeRow || IsBoardCell({cell.x + dx, cell.y}) || IsBoardCell({cell.x, cell.y + dy}) ||
                        IsBoardCell({cell.x + dx, cell.y + dy}))
                        trim.SetTile(2 * cell.x + qx, 2 * cell.y + qy, trimLook);
                }
    }
}

}  // namespace parlor::tablesort
