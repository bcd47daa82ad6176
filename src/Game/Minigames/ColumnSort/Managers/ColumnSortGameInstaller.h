#pragma once

#include <memory>

#include "Game/Core/Installers/GameInstallerBase.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortView.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace parlor::columnsort {

class ColumnSortFrameView;
class ColumnSortGameManager;
class ColumnSortLayoutConfig;

// Creates column sort's scene services in their order: the layout config, the view manager, the
// rods, extra-rod and undo managers, the board camera, the background and frame, and last the
// game manager.
class ColumnSortGameInstaller : public GameInstallerBase {
public:
    ColumnSortGameManager* Manager() const { return _manager; }

    Prefab<ColumnSortView> _viewPrefab;
    engine::Ref<engine::GameObject> _viewParent;
    engine::Ref<engine::Camera> _cameraStatic;
    engine::Ref<engine::Camera> _cameraGameField;
    engine::Ref<engine::SpriteRenderer> _bg;
    engine::Ref<ColumnSortFrameView> _frameView;
    // The shipped layouts; without them every rod count gets a generated layout.
    ColumnSortLayoutConfig* _layoutConfig = nullptr;

protected:
    void CreateGameServices() override;

private:
    std::unique_ptr<ColumnSortLayoutConfig> _fallbackLayouts;
    ColumnSortGameManager* _manager = nullptr;
};

}  // namespace parlor::columnsort
