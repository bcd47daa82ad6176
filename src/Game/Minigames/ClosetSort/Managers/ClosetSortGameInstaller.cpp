#include "Game/Minigames/ClosetSort/Managers/ClosetSortGameInstaller.h"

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
    AddViewManager(std::make_shared<ClosetSortGameViewManager>(_viewPrefab, *_viewParent));
    AddToInitList(std::make_shared<ClosetSortShelvesManager>());
    AddToInitList(std::make_shared<CameraManager>(*_camera, CameraMinWidth, CameraWidthOffset, CameraMinSize));
    AddToInitList(std::make_shared<ClosetSortBackgroundManager>(_backgroundsView.Get()));
    auto manager = std::make_shared<ClosetSortGameManager>();
    AddToInitList(manager);
    SetGameManager(manager);
}

}  // namespace parlor::closetsort
