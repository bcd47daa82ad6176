#pragma once

#include <memory>

#include "Game/Core/Installers/GameInstallerBase.h"
#include "Game/Minigames/TileSort/Views/TileSortView.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace parlor::tilesort {

class TileSortConfig;

// Creates a tile-sort scene's services in their order: the view, board, tray, selection, camera
// and layout managers and, last, the game manager. A scene without a view parent, a camera or a
// config that can serve levels is refused (std::invalid_argument with the reason) before any
// game service.
class TileSortGameInstaller final : public GameInstallerBase {
public:
    static constexpr const char* RefusalPrefix = "[TileSortGameInstaller] The scene cannot be set up: ";
    static constexpr float CameraMinWidth = 11;
    static constexpr float CameraWidthOffset = 0.35f;
    static constexpr float CameraMinSize = 9;

    std::shared_ptr<const TileSortConfig> config;
    Prefab<TileSortView> _viewPrefab;
    engine::Ref<engine::GameObject> viewParent;
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<engine::SpriteRenderer> bg;

protected:
    void CreateGameServices() override;
};

}  // namespace parlor::tilesort
