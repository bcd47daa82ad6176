#include "TableSortBoard.h"

#include "Game/Minigames/TableSort/Models/EmptyCellModel.h"
#include "Game/Minigames/TableSort/Models/ItemCellModel.h"

namespace parlor::tablesort {

TableSortBoard::TableSortBoard(const TableSortLevel& level) : _state(std::make_unique<State>(State{level, {}})) {
    _state->Paths.Prepare(_state->Level);
}

TableSortBoard::TableSortBoard(const TableSortBoard& other) : _state(std::make_unique<State>(State{other.Level(), {}})) {
    // Preparing marks every muffin with a way out; the copy takes the other board's marks back,
    // since the game does not mark every such muffin at once (see Tap).
    _state->Paths.Prepare(_state->Level);
    _state->Level = other.Level();
}

TableSortBoard& TableSortBoard::operator=(const TableSortBoard& other) {
    if (this != &other) _state->Level = other.Level();
    return *this;
}

bool TableSortBoard::Tap(Vector2Int position, std::vector<Vector2Int>* route) {
    TableSortLevel& level = _state->Level;
    if (route) route->clear();
    CellModel* cell = nullptr;
    if (!level.CanPlay() || !level.TryGetCell(position, cell) || !cell->IsClickable() || cell->Type() != BoardElementType::Item)
        return false;
    // The way out is taken at the tap, before any refill; a muffin whose way has closed since it
    // was marked is refused, as the game refuses it.
    if (route) {
        *route = _state->Paths.GetPath(position);
        if (route->empty()) return false;
    } else if (!_state->Paths.FindPath(position)) {
        return false;
    }
    auto& muffin = static_cast<ItemCellModel&>(*cell);
    if (!level.TryAddPanelItem(muffin.ItemData())) {
        if (route) route->clear();
        return false;
    }
    muffin.OnAddedToPanel();
    level.TrySetCell(position, std::make_unique<EmptyCellModel>());

    // All four dispensers get their turn, even after one delivered.
    bool spawned = false;
    for (const Vector2Int side : {Vector2Int{position.x, position.y - 1}, Vector2Int{position.x - 1, position.y},
                                  Vector2Int{position.x + 1, position.y}, Vector2Int{position.x, position.y + 1}})
        spawned = TrySpawnNeighbour(side) || spawned;
    if (!spawned) {
        const std::vector<Vector2Int> affected = _state->Paths.GetAffectedCells(position);
        for (const Vector2Int neighbour : affected) UpdateNeighbour(neighbour);
    }
    return true;
}

bool TableSortBoard::TrySpawnNeighbour(Vector2Int position) {
    CellModel* cell = nullptr;
    if (!_state->Level.TryGetCell(position, cell) || cell->Type() != BoardElementType::Spawner) return false;
    SpawnedItemData spawned;
    return _state->Level.TrySpawnElement(position, static_cast<ItemSpawnerCellModel&>(*cell), spawned);
}

void TableSortBoard::UpdateNeighbour(Vector2Int position) {
    CellModel* cell = nullptr;
    if (!_state->Level.TryGetCell(position, cell) || cell->IsClickable()) return;
    if (cell->Type() == BoardElementType::HiddenItem) {
        auto opened = std::make_unique<ItemCellModel>(static_cast<ItemCellModel&>(*cell).ItemData());
        opened->MakeClickable();
        _state->Level.TrySetCell(position, std::move(opened));
    } else if (cell->Type() == BoardElementType::Item) {
        static_cast<ItemCellModel&>(*cell).MakeClickable();
    }
}

}  // namespace parlor::tablesort
