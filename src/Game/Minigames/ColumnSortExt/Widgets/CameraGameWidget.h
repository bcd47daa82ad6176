#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace parlor::columnsortext {

struct CameraGameWidgetParam {
    // The width of what the camera must show.
    float CameraSize = 0;
};

// Fits a ColumnSortExt board's orthographic camera to the content's width: size =
// (widthOffset + max(minWidth, width)) / (2 × aspect), never below a positive minimum.
class CameraGameWidget : public VTWidget<CameraGameWidgetParam> {
public:
    void Setup(float contentWidth);
    float CameraSize() const { return _cameraSize; }
    float CameraAspectRatio() const { return _cameraAspectRatio; }

    // Set by the object template.
    engine::Ref<engine::Camera> camera;
    float minWidth = 7;
    float widthOffset = 0.8f;
    float minCameraSize = -1;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override;

private:
    float _cameraSize = 0;
    float _cameraAspectRatio = 0;
};

}  // namespace parlor::columnsortext
