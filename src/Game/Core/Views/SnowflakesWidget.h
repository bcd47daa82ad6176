#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleEmitter;
}

namespace parlor {

class CameraManager;

// Snow falling from the edges of the whole visible board, while a freeze lasts.
class SnowflakesWidget : public VTWidget<void> {
public:
    // Sizes the emitting box to the camera's view plus the padding and plays from the camera's
    // x and y.
    void Show();
    void Hide();

    engine::Ref<engine::ParticleEmitter> particles;
    float padding = 0.5f;

protected:
    // Resolves the camera manager; the particles start on the edges of a box.
    void Init(ContextBase& context) override;

private:
    CameraManager* _cameraManager = nullptr;
};

}  // namespace parlor
