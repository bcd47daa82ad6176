#include "Game/Minigames/TableSort/Views/TableSortBoardView.h"

#include <algorithm>

#include "Game/Minigames/TableSort/Models/TableSortLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Tilemap.h"

namespace parlor::tablesort {

void TableSortBoardView::Init(const TableSortLevel& level) {
    _level = &level;
    _frameLevelIndex = level.FrameId();
    _tiles.clear();
    for (const auto& [position, cell] : level.Items())
        if (cell->Type() != BoardElementType::Ground) SetTile({position.x, -position.y}, _fieldTile);
    if (_frameLevelIndex >= 0 && _frameLevelIndex < static_cast<int>(_frames.size())) {
        const LevelFrameScriptable& design = _frames[static_cast<std::size_t>(_frameLevelIndex)];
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
            for (int r = design.pos.y; r <= design.pos.y + 9; ++r) SetTile({c, r}, _fieldTile);
            if (c < smallest || c > largest) SetTile({c, design.pos.y - 1}, _frameTile);
        }
    }
    Draw();
}

void TableSortBoardView::SetTile(Vector2Int gridCell, const std::string& tile) { _tiles[gridCell] = tile; }

std::string TableSortBoardView::GetTile(Vector2Int gridCell) const {
    const auto it = _tiles.find(gridCell);
    return it == _tiles.end() ? std::string{} : it->second;
}

engine::Vector3 TableSortBoardView::GetCellPosition(Vector2Int position) const {
    const engine::Vector3 origin = GetTransform().Position();
    return {origin.x + static_cast<float>(position.x) + 0.5f, origin.y - static_cast<float>(position.y) + 0.5f, origin.z};
}

void TableSortBoardView::Draw() {
    engine::GameObject* parent = _tilemap.Get() ? _tilemap.Get() : &GetGameObject();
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
    const engine::TileLook frameLook{"rounded_rect", {1.02f, 1.02f}, {0.45f, 0.28f, 0.16f, 1}};
    for (const auto& [cell, tile] : _tiles) {
        if (tile == _fieldTile) floor.SetTile(cell.x, cell.y, floorLook);
        else frame.SetTile(cell.x, cell.y, frameLook);
    }
}

}  // namespace parlor::tablesort
