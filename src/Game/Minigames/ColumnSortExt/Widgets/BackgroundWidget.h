#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace parlor {
class CameraManager;
class IDeviceDetectionService;
}  // namespace parlor

namespace parlor::columnsortext {

struct BackgroundWidgetParam {
    engine::Ref<engine::SpriteRenderer> Renderer;
};

// A ColumnSortExt board's background: scaled to a little more than the board camera's width and
// centred on its view (a unit higher on tablets).
class BackgroundWidget : public VTWidget<BackgroundWidgetParam> {
public:
    void Setup(engine::SpriteRenderer* renderer);

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    CameraManager* _cameraManager = nullptr;
    IDeviceDetectionService* _deviceDetectionService = nullptr;
};

}  // namespace parlor::columnsortext
