/*
 * Fills a dispenser's queue from its level record and hands muffins out from the front; the
 * constructor checks each element before queueing it.
 */
#include "Game/Minigames/TableSort/Models/ItemSpawnerCellModel.h"

#include <stdexcept>

namespace parlor::tablesort {

ItemSpawnerCellModel::ItemSpawnerCellModel(const SpawnerDataDto& spawnerData) : _cellToSpawnPosition(spawnerData.Target()) {
    if (!spawnerData.Items) throw std::invalid_argument("The dispenser has no \"items\".");
    for (const ElementDataDto& element : *spawnerData.Items) {
        if (!element.ItemData) throw std::invalid_argument("A muffin of the dispenser has no \"item_data\".");
        _items.push_back(*element.ItemData);
    }
}

bool ItemSpawnerCellModel::TryGetNextItemId(ItemDataDto& item) {
    if (_items.empty()) return false;
    // The front is copied out before the pop, which destroys it.
    item = _items.front();
    _items.pop_front();
    return true;
}

}  // namespace parlor::tablesort
