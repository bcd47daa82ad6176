#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace parlor {

class IPrefabFactoryService;

// Decorations along the top and bottom edges of the static camera's view, fitted to it before
// the view shows.
class BackgroundDecorationsWidget : public VTWidget<void> {
public:
    // Places the decorations, then completes.
    engine::Task<void> Prepare() override;
    // The widget has no parameters to set.
    void Setup() {}
    // Top bands at the view's top edge, the bottom band at its bottom edge.
    void ConfigureBackgroundElements();

    engine::Ref<engine::SpriteRenderer> top;
    engine::Ref<engine::SpriteRenderer> top1;
    engine::Ref<engine::SpriteRenderer> bottom;

protected:
    // The camera registered in the context.
    void Init(ContextBase& context) override;

private:
    engine::Ref<engine::Camera> _cameraStatic;
};

struct BackgroundDecorationsWidgetExtensions {
    // Instantiated at the position under the parent, set up through the factory.
    static engine::Task<BackgroundDecorationsWidget*> InstantiateSetupAsync(Prefab<BackgroundDecorationsWidget> prefab,
                                                                           IPrefabFactoryService& factory,
                                                                           engine::Vector3 position,
                                                                           engine::GameObject* parent);
};

}  // namespace parlor
