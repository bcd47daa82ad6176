#include "Game/Minigames/CaptureCat/Views/CtcBoardCameraWidget.h"

#include <cmath>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBoardBoundsCalculator.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace parlor::capturecat {

void CtcBoardCameraWidget::Setup(std::shared_ptr<const CaptureCatLevelData> level, float headerHeight, float footerHeight) {
    auto param = std::make_shared<Param>();
    param->Level = std::move(level);
    param->HeaderHeight = headerHeight;
    param->FooterHeight = footerHeight;
    SetParams(std::move(param));
}

void CtcBoardCameraWidget::Init(ContextBase& context) {
    _cameraManager = context.TryGetService<CameraManager>();
    _uiManagerService = context.TryGetService<IUiManagerService>();
    _safeAreaService = context.TryGetService<SafeAreaService>();
}

CtcScreenRect CtcBoardCameraWidget::CreateGameFieldRect(float screenHeight, float bottomInset, float topInset, float headerHeight, float footerHeight) {
    if (!(screenHeight > 0)) return {};
    const float bottom = (std::abs(bottomInset) + footerHeight) / screenHeight;
    const float top = (std::abs(topInset) + headerHeight) / screenHeight;
    // Margins that fill the screen leave no band; the framing holds it to a sliver.
    return {0, bottom, 1, 1 - top - bottom};
}

float CtcBoardCameraWidget::RoundSize(float size) {
    const double scaled = static_cast<double>(size) * 1000.0;
    // Halves go to the even integer, as the default rounding mode does.
    return static_cast<float>(std::nearbyint(scaled) / 1000.0);
}

void CtcBoardCameraWidget::OnParamsChanged() {
    const Param* param = Params().get();
    engine::Camera* camera = _cameraManager ? _cameraManager->Camera() : nullptr;
    if (!param || !param->Level || !camera) return;
    const engine::Vector2 screen = _uiManagerService ? _uiManagerService->ScreenSize() : SafeAreaService::CanvasResolution;
    const float bottomInset = _safeAreaService ? _safeAreaService->OffsetMin().y : 0;
    const float topInset = _safeAreaService ? _safeAreaService->OffsetMax().y : 0;
    const CtcScreenRect rect = CreateGameFieldRect(screen.y, bottomInset, topInset, param->HeaderHeight, param->FooterHeight);
    const CtcBoardBounds bounds = CtcBoardBoundsCalculator::CalculateBounds(*param->Level, _catBoxSizeMultiplier);
    _lastFrame = CtcCameraFramingCalculator::CalculateFraming(bounds, CameraManager::Aspect(*camera), _padding, rect, _minOrthoSize,
                                                              camera->GetTransform().Position().z);
    _lastFrame.OrthographicSize = RoundSize(_lastFrame.OrthographicSize);
    camera->SetOrthographicSize(_lastFrame.OrthographicSize);
    camera->GetTransform().SetPosition(_lastFrame.CameraPosition);
    _cameraManager->RefreshCachedValues();
}

}  // namespace parlor::capturecat
