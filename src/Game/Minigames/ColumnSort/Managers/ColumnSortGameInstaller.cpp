/*
 * Builds the managers of a column sort scene once the base installer has made its own services,
 * and queues them for initialisation. Constructors take just scene objects and settings; the
 * managers look one another up later through the context. The game manager is handed over under
 * several roles but is a single object.
 */
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameInstaller.h"

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/ColumnSort/Layout/ColumnSortLayoutConfig.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortBackgroundManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortExtraRodManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortFrameManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameViewManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortRodsManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortUndoManager.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"

namespace parlor::columnsort {

void ColumnSortGameInstaller::CreateGameServices() {
    GameInstallerBase::CreateGameServices();
    ColumnSortLayoutConfig* layouts = _layoutConfig;
    if (!layouts) {
        // The member owns the fallback, because layouts is a plain pointer and the config has to
        // outlive this call.
        _fallbackLayouts = std::make_unique<ColumnSortLayoutConfig>();
        layouts = _fallbackLayouts.get();
    }
    ServiceLocatorExtensions::RegisterAsSceneService<ColumnSortLayoutConfig>(*this, *layouts);
    // With no view parent set, the root view goes under the installer's own object.
    engine::GameObject* viewParent = _viewParent.Get() ? _viewParent.Get() : &GetGameObject();
    AddViewManager(std::make_shared<ColumnSortGameViewManager>(_viewPrefab, *viewParent));
    AddToInitList(std::make_shared<ColumnSortRodsManager>());
    AddToInitList(std::make_shared<ColumnSortExtraRodManager>());
    AddToInitList(std::make_shared<ColumnSortUndoManager>());
    // The game manager takes its CameraManager by reference, with no null case, and this is where
    // one is made from the game-field camera.
    if (engine::Camera* board = _cameraGameField.Get()) AddToInitList<CameraManager>(std::make_shared<CameraManager>(*board, 3.0f, 0.0f, 6.5f));
    AddToInitList(std::make_shared<ColumnSortBackgroundManager>(_bg.Get(), _cameraStatic.Get()));
    AddToInitList(std::make_shared<ColumnSortFrameManager>(_frameView.Get(), _cameraStatic.Get()));
    auto manager = std::make_shared<ColumnSortGameManager>();
    // Manager() hands out this plain pointer, which does not keep the object alive; the shared
    // pointer passed on below does.
    _manager = manager.get();
    // Registered under the interface, which is the type the rods manager looks up.
    ServiceLocatorExtensions::RegisterAsSceneService<IColumnSortLevelFlow>(*this, manager);
    AddToInitList(manager);
    SetGameManager(manager);
}

}  // namespace parlor::columnsort
