/*
 * Creates the game's top-level states as shared objects in the list type the game state service
 * defines. The main menu alone is given the boot context, through which it finds its services; the
 * others are built without arguments.
 */
#include "Game/Modules/Main/GameStates.h"

#include <memory>

#include "Game/Modules/Main/ARAGameMenuGameState.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Game/Modules/Main/CaptureCatGameMenuGameState.h"
#include "Game/Modules/Main/ClosetSortGameMenuGameState.h"
#include "Game/Modules/Main/ColumnSortExtGameMenuGameState.h"
#include "Game/Modules/Main/ColumnSortGameMenuGameState.h"
#include "Game/Modules/Main/LiquidSortGameMenuGameState.h"
#include "Game/Modules/Main/MainMenuGameState.h"
#include "Game/Modules/Main/TRMGameMenuGameState.h"
#include "Game/Modules/Main/TableSortGameMenuGameState.h"
#include "Game/Modules/Main/TileSortGameMenuGameState.h"

namespace parlor {

// Each call makes new states with their own memory: the main menu of a second list would send its
// identity report again on its first entry.
GameStateService::States GameStates::Create(ContextBase& context) {
    return {
        std::make_shared<BootGameState>(),
        std::make_shared<MainMenuGameState>(context),
        std::make_shared<TableSortGameMenuGameState>(),
        std::make_shared<ColumnSortGameMenuGameState>(),
        std::make_shared<ColumnSortExtGameMenuGameState>(),
        std::make_shared<ClosetSortGameMenuGameState>(),
        std::make_shared<TileSortGameMenuGameState>(),
        std::make_shared<LiquidSortGameMenuGameState>(),
        std::make_shared<ARAGameMenuGameState>(),
        std::make_shared<CaptureCatGameMenuGameState>(),
        std::make_shared<TRMGameMenuGameState>(),
    };
}

}  // namespace parlor
