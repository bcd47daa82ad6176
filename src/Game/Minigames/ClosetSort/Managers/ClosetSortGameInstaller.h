#pragma once

#include "Game/Core/Installers/GameInstallerBase.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortView.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace parlor::closetsort {

class BackgroundsView;

// Creates a closet-sort scene's services in their order: the view manager, the shelves manager,
// the camera manager, the background manager and, last, the game manager. Without a view parent
// or a camera it refuses (std::invalid_argument naming what is missing) before any game service.
class ClosetSortGameInstaller final : public GameInstallerBase {
public:
    static constexpr const char* RefusalPrefix = "[ClosetSortGameInstaller] The scene cannot be set up: ";
    static constexpr float CameraMinWidth = 5;
    static constexpr float CameraWidthOffset = 0;
    static constexpr float CameraMinSize = 8;

    Prefab<ClosetSortView> _viewPrefab;
    engine::Ref<engine::GameObject> _viewParent;
    engine::Ref<BackgroundsView> _backgroundsView;
    engine::Ref<engine::Camera> _camera;

protected:
    void CreateGameServices() override;
};

}  // namespace parlor::closetsort
