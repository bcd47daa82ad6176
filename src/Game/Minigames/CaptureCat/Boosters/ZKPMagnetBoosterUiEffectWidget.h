#pragma once

#include "Game/Minigames/CaptureCat/Views/CaptureCatGameWidget.h"
#include "Ui/Components/BoosterUiEffects/MinigameBoosterUiEffectWidgetBase.h"
#include "engine/core/Ref.h"

namespace engine {
class TemplateRegistry;
}

namespace parlor {
class CameraManager;
}

namespace parlor::capturecat {

// The magnet over the block it pulls into: a horseshoe placed on the block while the board
// shakes; the shake stops as it hides.
class ZKPMagnetBoosterUiEffectWidget final : public MinigameBoosterUiEffectWidgetBase<CaptureCatGameWidget> {
public:
    static constexpr const char* TemplateKey = "CaptureCat/MagnetBoosterUiEffect";
    static constexpr const char* MagnetSprite = "booster_magnet";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    engine::Task<void> ShowBoosterEffect(const CommandResult& result) override;
    engine::Task<void> HideBoosterEffect() override;

protected:
    void Init(ContextBase& context) override;

private:
    engine::Ref<engine::RectTransform> _magnet;
    CameraManager* _cameraManager = nullptr;
};

}  // namespace parlor::capturecat
