/*
 * Turns the references that the scene builder filled in into the level's services, on top of those
 * the base installer creates. Layouts are registered first and the game manager is added last,
 * after the view, camera, background and frame managers.
 */
#include "Game/Minigames/ColumnSortExt/Managers/ColumnSortExtGameInstaller.h"

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/ColumnSort/Layout/ColumnSortLayoutConfig.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortBackgroundManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortFrameManager.h"
#include "Game/Minigames/ColumnSortExt/Managers/ColumnSortExtGameManager.h"
#include "Game/Minigames/ColumnSortExt/Managers/ColumnSortExtGameViewManager.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"

namespace parlor::columnsortext {

// Defined here because the header only forward-declares the layout config, and the unique_ptr
// needs the complete type to destroy it.
ColumnSortExtGameInstaller::ColumnSortExtGameInstaller() = default;
ColumnSortExtGameInstaller::~ColumnSortExtGameInstaller() = default;

void ColumnSortExtGameInstaller::CreateGameServices() {
    GameInstallerBaseExt::CreateGameServices();
    columnsort::ColumnSortLayoutConfig* layouts = _layoutConfig;
    if (!layouts) {
        // The installer owns the fallback, so it outlives this call and lasts as long as the
        // component.
        _fallbackLayouts = std::make_unique<columnsort::ColumnSortLayoutConfig>();
        layouts = _fallbackLayouts.get();
    }
    ServiceLocatorExtensions::RegisterAsSceneService<columnsort::ColumnSortLayoutConfig>(*this, *layouts);
    engine::GameObject* viewParent = _viewParent.Get() ? _viewParent.Get() : &GetGameObject();
    AddViewManager(std::make_shared<ColumnSortExtGameViewManager>(_viewPrefab, *viewParent));
    // Column sort's board camera tuning: the same rods on the same platforms.
    if (engine::Camera* camera = _camera.Get()) AddToInitList<CameraManager>(std::make_shared<CameraManager>(*camera, 3.0f, 0.0f, 6.5f));
    AddToInitList(std::make_shared<columnsort::ColumnSortBackgroundManager>(_bg.Get(), _camera.Get()));
    AddToInitList(std::make_shared<columnsort::ColumnSortFrameManager>(_frameView.Get(), _camera.Get()));
    auto manager = std::make_shared<ColumnSortExtGameManager>();
    // A plain pointer for Manager(); ownership stays with the shared pointers handed on below.
    _manager = manager.get();
    AddToInitList(manager);
    SetGameManager(manager);
}

}  // namespace parlor::columnsortext
