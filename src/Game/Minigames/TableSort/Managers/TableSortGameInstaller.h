#pragma once

#include "Game/Core/Installers/GameInstallerBase.h"
#include "Game/Minigames/TableSort/Views/TableSortView.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace parlor::tablesort {

// Creates a table-sort scene's services in their order: the view manager, the path finder
// (registered only), the board and panel managers, the extra-space booster, the selection
// manager, the idle animations, the camera
// manager, the layout and, last, the game manager. Without a view parent or a camera it refuses
// (std::invalid_argument naming what is missing) before any game service.
class TableSortGameInstaller final : public GameInstallerBase {
public:
    static constexpr const char* RefusalPrefix = "[TableSortGameInstaller] The scene cannot be set up: ";
    static constexpr float CameraMinWidth = 7;
    static constexpr float CameraWidthOffset = 0.8f;
    static constexpr float CameraMinSize = 7.5f;

    Prefab<TableSortView> _viewPrefab;
    engine::Ref<engine::GameObject> _viewParent;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::SpriteRenderer> _bg;

protected:
    void CreateGameServices() override;
};

}  // namespace parlor::tablesort
