/*
 * Keeps the board camera wide enough for a wanted world width. Setup stores the width as params,
 * and OnParamsChanged reads the camera's aspect, works out the orthographic size and applies it at
 * once. AnimateCameraTo goes through the same size formula but eases to the result, using the
 * aspect stored by the last OnParamsChanged. Both end by telling the camera manager, if there is
 * one, to refresh its cached values.
 */
#include "Game/Minigames/LiquidSort/Views/LiquidSortCameraGameWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Camera/GameCameraConfig.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortViewConfig.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"
#include "Utilities/MathUtils.h"

namespace parlor::liquidsort {

namespace {


}  // namespace

void LiquidSortCameraGameWidget::Setup(float width) {
    auto params = std::make_shared<Param>();
    params->Width = width;
    SetParams(std::move(params));
}

engine::Task<LiquidSortCameraGameWidget*> LiquidSortCameraGameWidget::InstantiateSetupAsync(Prefab<LiquidSortCameraGameWidget> prefab,
                                                                                            IPrefabFactoryService& factory,
                                                                                            engine::Vector3 globalPosition,
                                                                                            engine::GameObject* parent, float width) {
    return factory.InstantiateSetupAsync<LiquidSortCameraGameWidget>(std::move(prefab), globalPosition, parent,
                                                                     [width](LiquidSortCameraGameWidget& camera) { camera.Setup(width); });
}

void LiquidSortCameraGameWidget::Init(ContextBase& context) {
    _cameraManager = context.TryGetService<CameraManager>();
    auto* containers = context.TryGetService<IModelContainerService>();
    std::shared_ptr<LiquidSortModelContainer> level = containers ? containers->GetContainer<LiquidSortModelContainer>() : nullptr;
    // Without a level, a view config or a camera config, the Tuning defaults stay: a least width
    // of 7 + 0.8 = 7.8.
    if (const GameCameraConfig* config = level && level->ViewConfig ? level->ViewConfig->CameraConfig() : nullptr)
        _cameraConfig = {config->MinWidth, config->WidthOffset, config->MinCameraSize};
}

engine::Camera* LiquidSortCameraGameWidget::BoardCamera() const {
    // The manager's camera wins; fallbackCamera serves when there is no manager or it has no
    // camera.
    engine::Camera* managed = _cameraManager ? _cameraManager->Camera() : nullptr;
    return managed ? managed : fallbackCamera.Get();
}

void LiquidSortCameraGameWidget::RefreshCameraManager() {
    if (_cameraManager) _cameraManager->RefreshCachedValues();
}

float LiquidSortCameraGameWidget::CalculateCameraSizeForWidth(float width) const {
    // With the default tuning and an aspect of 0.5625, a width of 5 is raised to 7.8 and gives 7.8
    // / 1.125 = 6.93; a width of 9 gives 8.
    const float w = std::max(width, _cameraConfig.MinWidth + _cameraConfig.WidthOffset);
    float size = w / (2 * _cameraAspectRatio);
    if (_cameraConfig.MinCameraSize > 0 && size < _cameraConfig.MinCameraSize) size = _cameraConfig.MinCameraSize;
    return size;
}

void LiquidSortCameraGameWidget::OnParamsChanged() {
    engine::Camera* camera = BoardCamera();
    if (!Params() || !camera) return;
    // The aspect must be read before the size is worked out, since the formula divides by it.
    _cameraAspectRatio = CameraManager::Aspect(*camera);
    _cameraSize = CalculateCameraSizeForWidth(Params()->Width);
    camera->SetOrthographicSize(_cameraSize);
    RefreshCameraManager();
}

void LiquidSortCameraGameWidget::AnimateCameraTo(float horizontalCameraSize) {
    engine::Camera* camera = BoardCamera();
    if (!camera) return;
    const float newSize = CalculateCameraSizeForWidth(horizontalCameraSize);
    // _cameraSize is the last size applied or completed, so asking for the size already reached
    // starts no tween.
    if (MathUtils::Approximately(newSize, _cameraSize)) return;
    // The old tween must stop first, or two would write the camera's size in the same frames.
    _sizeTween.Kill();
    engine::Ref<engine::Camera> ref(camera);
    _sizeTween = engine::Tweens::To([ref] { return ref ? ref->OrthographicSize() : 0.0f; },
                                    [ref](float size) {
                                        if (engine::Camera* c = ref.Get()) c->SetOrthographicSize(size);
                                    },
                                    newSize, AnimationSeconds)
                     .SetEase(engine::Ease::OutSine)
                     .SetLink(camera->GetGameObject())
                     .OnComplete([self = engine::Ref<LiquidSortCameraGameWidget>(this), newSize] {
                         // _cameraSize changes here when the tween completes, so CameraSize()
                         // gives the old size while the camera moves.
                         if (LiquidSortCameraGameWidget* widget = self.Get()) {
                             widget->_cameraSize = newSize;
                             widget->RefreshCameraManager();
                         }
                     });
}

}  // namespace parlor::liquidsort
