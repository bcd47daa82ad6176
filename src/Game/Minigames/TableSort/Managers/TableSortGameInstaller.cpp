/*
 * Builds the scene's services on top of the base installer's and hands them over for registration
 * or initialisation. The scene references are checked once, up front, so the managers below can
 * take the view parent and the camera by reference. The game manager comes last because it looks
 * up the others when it resolves its services.
 */
#include "Game/Minigames/TableSort/Managers/TableSortGameInstaller.h"

#include <stdexcept>
#include <string>

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/TableSort/Managers/GameBoardManager.h"
#include "Game/Minigames/TableSort/Managers/GamePanelManager.h"
#include "Game/Minigames/TableSort/Managers/IdleAnimationManager.h"
#include "Game/Minigames/TableSort/Managers/ItemSelectionManager.h"
#include "Game/Minigames/TableSort/Managers/LayoutManager.h"
#include "Game/Minigames/TableSort/Managers/PathFinderManager.h"
#include "Game/Minigames/TableSort/Managers/TableSortExtraSpaceManager.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameManager.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameViewManager.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::tablesort {

void TableSortGameInstaller::CreateGameServices() {
    GameInstallerBase::CreateGameServices();
    engine::GameObject* viewParent = _viewParent.Get();
    engine::Camera* camera = _camera.Get();
    // Runs after the base's services exist but before those of this game. With both references
    // missing, the message names the view parent.
    if (!viewParent || !camera)
        throw std::invalid_argument(std::string(RefusalPrefix) + (!viewParent ? "no view parent is set" : "no camera is set"));
    AddViewManager(std::make_shared<TableSortGameViewManager>(_viewPrefab, *viewParent));
    // Not on the init list: PathFinderManager has no Init and gets its state from Prepare when the
    // level's view is prepared.
    ServiceLocatorExtensions::RegisterAsSceneService<PathFinderManager>(*this, std::make_shared<PathFinderManager>());
    AddToInitList(std::make_shared<GameBoardManager>());
    AddToInitList(std::make_shared<GamePanelManager>());
    AddToInitList(std::make_shared<TableSortExtraSpaceManager>());
    AddToInitList(std::make_shared<ItemSelectionManager>());
    AddToInitList(std::make_shared<IdleAnimationManager>());
    AddToInitList(std::make_shared<CameraManager>(*camera, CameraMinWidth, CameraWidthOffset, CameraMinSize));
    AddToInitList(std::make_shared<LayoutManager>(_bg.Get()));
    // Held in a local because the same object goes on the init list and is named as the game
    // manager.
    auto manager = std::make_shared<TableSortGameManager>();
    AddToInitList(manager);
    SetGameManager(manager);
}

}  // namespace parlor::tablesort
