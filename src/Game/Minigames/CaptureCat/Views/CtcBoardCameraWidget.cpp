/*
 * Turns a level's bounds and the screen space the HUD leaves into an orthographic size and
 * position for the game camera. Setup stores the params, and the params change computes that
 * frame, keeps it in _lastFrame and applies it. FrameBelow applies a second frame with a taller
 * header and leaves _lastFrame alone, so RestoreFraming can go back without computing again. Init
 * has to run first: with no camera manager Frame fails and nothing moves.
 */
#include "Game/Minigames/CaptureCat/Views/CtcBoardCameraWidget.h"

#include <algorithm>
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
    // Insets may come with either sign, hence the abs. On a screen 2000 high with insets of 50 and
    // -100, a footer of 150 and a header of 300, bottom is 0.1 and top 0.2, which leaves a band of
    // 0.7.
    const float bottom = (std::abs(bottomInset) + footerHeight) / screenHeight;
    const float top = (std::abs(topInset) + headerHeight) / screenHeight;
    // Margins that fill the screen leave no band; the framing holds it to a sliver.
    return {0, bottom, 1, 1 - top - bottom};
}

float CtcBoardCameraWidget::RoundSize(float size) {
    // 5.0625 scales to 5062.5 and comes back as 5.062.
    const double scaled = static_cast<double>(size) * 1000.0;
    // Halves go to the even integer, as the default rounding mode does.
    return static_cast<float>(std::nearbyint(scaled) / 1000.0);
}

bool CtcBoardCameraWidget::Frame(float headerHeight, CtcCameraFrameResult& frame) const {
    const Param* param = Params().get();
    engine::Camera* camera = _cameraManager ? _cameraManager->Camera() : nullptr;
    // Fails before frame is written, so the caller's earlier result survives.
    if (!param || !param->Level || !camera) return false;
    const engine::Vector2 screen = _uiManagerService ? _uiManagerService->ScreenSize() : SafeAreaService::CanvasResolution;
    const float bottomInset = _safeAreaService ? _safeAreaService->OffsetMin().y : 0;
    const float topInset = _safeAreaService ? _safeAreaService->OffsetMax().y : 0;
    const CtcScreenRect rect = CreateGameFieldRect(screen.y, bottomInset, topInset, headerHeight, param->FooterHeight);
    const CtcBoardBounds bounds = CtcBoardBoundsCalculator::CalculateBounds(*param->Level, _catBoxSizeMultiplier);
    frame = CtcCameraFramingCalculator::CalculateFraming(bounds, CameraManager::Aspect(*camera), _padding, rect, _minOrthoSize,
                                                         camera->GetTransform().Position().z);
    frame.OrthographicSize = RoundSize(frame.OrthographicSize);
    return true;
}

void CtcBoardCameraWidget::Apply(const CtcCameraFrameResult& frame) {
    engine::Camera* camera = _cameraManager ? _cameraManager->Camera() : nullptr;
    if (!camera) return;
    camera->SetOrthographicSize(frame.OrthographicSize);
    camera->GetTransform().SetPosition(frame.CameraPosition);
    // The highlight camera follows, as it draws the frame while a pick runs.
    _cameraManager->RefreshCachedValues();
}

float CtcBoardCameraWidget::BoardTopFraction(const CtcCameraFrameResult& frame) const {
    const Param* param = Params().get();
    if (!param || !param->Level || !(frame.OrthographicSize > 0)) return 0;
    const CtcBoardBounds bounds = CtcBoardBoundsCalculator::CalculateBounds(*param->Level, _catBoxSizeMultiplier);
    const float screenTop = frame.CameraPosition.y + frame.OrthographicSize;
    // With the camera at y 0, a size of 10 and the board's top at y 6, this is (10 - 6) / 20 =
    // 0.2, a fifth of the way down.
    return (screenTop - bounds.Max().y) / (2 * frame.OrthographicSize);
}

void CtcBoardCameraWidget::OnParamsChanged() {
    const Param* param = Params().get();
    _framedBelow = false;
    if (!param || !Frame(param->HeaderHeight, _lastFrame)) return;
    Apply(_lastFrame);
}

void CtcBoardCameraWidget::FrameBelow(float bubbleBottom) {
    const Param* param = Params().get();
    if (!param) return;
    const engine::Vector2 screen = _uiManagerService ? _uiManagerService->ScreenSize() : SafeAreaService::CanvasResolution;
    const float topInset = _safeAreaService ? std::abs(_safeAreaService->OffsetMax().y) : 0;
    const float band = bubbleBottom + BubbleMargin;
    // A board whose top already sits below the bubble stays where it is.
    if (!(screen.y > 0) || BoardTopFraction(_lastFrame) * screen.y >= band) return;
    CtcCameraFrameResult below;
    // The band counts from the screen's top, but CreateGameFieldRect adds the top inset to the
    // header itself, so it is taken off here. A bubble ending at 400 with an inset of 60 gives a
    // header of 360, and 360 + 60 is the wanted 420 again.
    if (!Frame(std::max(param->HeaderHeight, band - topInset), below)) return;
    _framedBelow = true;
    Apply(below);
}

void CtcBoardCameraWidget::RestoreFraming() {
    // A pick that left the board where it was ends here, so the camera is not set again for
    // nothing.
    if (!_framedBelow) return;
    _framedBelow = false;
    Apply(_lastFrame);
}

}  // namespace parlor::capturecat
