#pragma once

#include "Game/Core/Views/GameViewManagerBase.h"
#include "Game/Minigames/TableSort/Views/TableSortView.h"

namespace parlor::tablesort {

// Makes and tears down the table-sort view.
class TableSortGameViewManager final : public GameViewManagerBase<TableSortView> {
public:
    using GameViewManagerBase::GameViewManagerBase;
};

}  // namespace parlor::tablesort
