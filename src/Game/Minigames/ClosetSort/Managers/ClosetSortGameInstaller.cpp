/*
 * Checks the scene references the board depends on, then builds the managers and hands them to the
 * base installer. The view parent and the camera are passed on dereferenced, so both must be known
 * to be set by then.
 */
#include "Game/Minigames/ClosetSort/Managers/ClosetSortGameInstaller.h"

#include <stdexcept>
#include <string>

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortBackgroundManager.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortGameManager.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortGameViewManager.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortShelvesManager.h"
#include "Game/Minigames/ClosetSort/Views/BackgroundsView.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"

namespace parlor::closetsort {

void ClosetSortGameInstaller::CreateGameServices() {
    GameInstallerBase::CreateGameServices();
    // Refused before anything is registered: the board cannot be built or seen without them.
    engine::GameObject* viewParent = _viewParent.Get();
    engine::Camera* camera = _camera.Get();
    // With both missing, the message names the view parent.
    if (!viewParent || !camera)
        throw std::invalid_argument(std::string(RefusalPrefix) + (!viewParent ? "no view parent is set" : "no camera is set"));
    AddViewManager(std::make_shared<ClosetSortGameViewManager>(_viewPrefab, *viewParent));
    AddToInitList(std::make_shared<ClosetSortShelvesManager>());
    AddToInitList(std::make_shared<CameraManager>(*camera, CameraMinWidth, CameraWidthOffset, CameraMinSize));
    // The backdrop may be absent: the manager then holds no view and its Prepare does nothing.
    AddToInitList(std::make_shared<ClosetSortBackgroundManager>(_backgroundsView.Get()));
    auto manager = std::make_shared<ClosetSortGameManager>();
    // The shelves manager looks this one up in its own Init, so it must be registered by then
    // although it comes last.
    AddToInitList(manager);
    SetGameManager(manager);
}

}  // namespace parlor::closetsort
