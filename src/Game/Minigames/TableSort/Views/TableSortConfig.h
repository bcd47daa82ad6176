#pragma once

#include <map>
#include <memory>

#include "Game/Minigames/TableSort/Levels/ItemDataDto.h"
#include "Game/Minigames/TableSort/SpawnerDirection.h"
#include "Services/PrefabFactoryService/Prefab.h"

namespace parlor::tablesort {

class HiddenBoardItemView;
class MuffinItemView;
class SpawnerItemView;

// Which template draws each board element: a muffin per kind (one template, coloured by kind),
// the box and the dispenser per direction. A missing entry leaves that element without a view.
class TableSortConfig {
public:
    // Every kind, the box and the four directions of the dispenser.
    static std::shared_ptr<const TableSortConfig> Default();

    bool TryGetItemView(const ItemDataDto& kind, Prefab<MuffinItemView>& view) const;
    bool TryGetBoxView(Prefab<HiddenBoardItemView>& view) const;
    bool TryGetSpawnerView(SpawnerDirection direction, Prefab<SpawnerItemView>& view) const;

    // Empty keys are left out.
    Prefab<MuffinItemView> Item;
    Prefab<HiddenBoardItemView> Box;
    std::map<SpawnerDirection, Prefab<SpawnerItemView>> Spawners;
};

}  // namespace parlor::tablesort
