#pragma once

#include "Game/Core/ManagerBase.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace parlor::columnsort {

// Fills the static camera's view with the background sprite.
class ColumnSortBackgroundManager : public ManagerBase {
public:
    // The background's size in world units when it is drawn at scale 1 (the sprite library
    // draws sprites at their set size).
    ColumnSortBackgroundManager(engine::SpriteRenderer* background, engine::Camera* camera);

    // Scaled uniformly to cover the view, its bottom edge at the view's bottom.
    void Prepare();

private:
    engine::Ref<engine::SpriteRenderer> _background;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace parlor::columnsort
