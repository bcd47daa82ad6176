/*
 * Checks the scene's references and config, then registers the tile-sort managers in a fixed
 * order. The checks come after the base installer's own step but before the first manager is made,
 * so a refused scene throws with nothing from this list registered. The managers find one another
 * later by type through the context.
 */
#include "Game/Minigames/TileSort/Managers/TileSortGameInstaller.h"

#include <stdexcept>
#include <string>

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/TileSort/Boosters/TileSortExtraSpaceManager.h"
#include "Game/Minigames/TileSort/Boosters/TileSortShuffleManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameBoardManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameViewManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortItemSelectionManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortLayoutManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortTrayManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortUndoManager.h"
#include "Game/Minigames/TileSort/Views/TileSortConfig.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::tilesort {

void TileSortGameInstaller::CreateGameServices() {
    GameInstallerBase::CreateGameServices();
    engine::GameObject* parent = viewParent.Get();
    engine::Camera* camera = gameCamera.Get();
    // With both missing, the message names the view parent.
    if (!parent || !camera)
        throw std::invalid_argument(std::string(RefusalPrefix) + (!parent ? "no view parent is set" : "no camera is set"));
    if (!config) throw std::invalid_argument(std::string(RefusalPrefix) + "no config is set");
    // Refused here rather than when a level picks its background: no index is ever divided by a
    // cycle of 0 or taken from an empty list.
    if (auto reason = config->Refusal()) throw std::invalid_argument(std::string(RefusalPrefix) + *reason);
    // The board, selection and layout managers look this one up to reach the current view.
    AddViewManager(std::make_shared<TileSortGameViewManager>(_viewPrefab, *parent));
    AddToInitList(std::make_shared<TileSortGameBoardManager>());
    AddToInitList(std::make_shared<TileSortTrayManager>());
    AddToInitList(std::make_shared<TileSortUndoManager>());
    AddToInitList(std::make_shared<TileSortShuffleManager>());
    AddToInitList(std::make_shared<TileSortExtraSpaceManager>());
    AddToInitList(std::make_shared<TileSortItemSelectionManager>());
    // The layout manager fits this camera to the board, and the game manager reads its width for
    // the tray and the extra space.
    AddToInitList(std::make_shared<CameraManager>(*camera, CameraMinWidth, CameraWidthOffset, CameraMinSize));
    // The background may be null; the layout manager then leaves it alone.
    AddToInitList(std::make_shared<TileSortLayoutManager>(config, bg.Get()));
    // Kept in a local because the init list and SetGameManager() must share one instance, which
    // holds the grid and the count of flying tiles.
    auto manager = std::make_shared<TileSortGameManager>(config);
    AddToInitList(manager);
    SetGameManager(manager);
}

}  // namespace parlor::tilesort
