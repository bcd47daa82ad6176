#pragma once

#include <memory>

#include "Game/Core/Installers/GameInstallerBaseExt.h"
#include "Game/Minigames/ColumnSortExt/Managers/ColumnSortExtGameView.h"
#include "Game/Minigames/ColumnSortExt/Tutorial/ColumnSortExtTutorialWidget.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace parlor::columnsort {
class ColumnSortFrameView;
class ColumnSortLayoutConfig;
}  // namespace parlor::columnsort

namespace parlor::columnsortext {

class ColumnSortExtGameManager;

// Creates the extended column sort's scene services in their order: column sort's board layouts,
// the view manager, the board camera, the background and frame, and last the game manager.
class ColumnSortExtGameInstaller : public GameInstallerBaseExt<ColumnSortExtTutorialWidget> {
public:
    ColumnSortExtGameInstaller();
    ~ColumnSortExtGameInstaller() override;

    ColumnSortExtGameManager* Manager() const { return _manager; }

    Prefab<ColumnSortExtGameView> _viewPrefab;
    engine::Ref<engine::GameObject> _viewParent;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::SpriteRenderer> _bg;
    engine::Ref<columnsort::ColumnSortFrameView> _frameView;
    // Column sort's shipped layouts; without them every rod count gets a generated layout.
    columnsort::ColumnSortLayoutConfig* _layoutConfig = nullptr;

protected:
    void CreateGameServices() override;

private:
    std::unique_ptr<columnsort::ColumnSortLayoutConfig> _fallbackLayouts;
    ColumnSortExtGameManager* _manager = nullptr;
};

}  // namespace parlor::columnsortext
