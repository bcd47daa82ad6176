#pragma once

#include "Ui/Components/BoosterUiEffects/BoosterUiEffectWidget.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class TemplateRegistry;
}  // namespace engine

namespace parlor {
class SafeAreaService;
}

namespace parlor::tilesort {

// The shuffle's screen effect: a dark veil that fades in while the tiles whirl and fades out when
// the shuffle ends. The veil reaches past the HUD's safe area to the screen's edges.
class TornadoBoosterUiEffectWidget final : public BoosterUiEffectWidget {
public:
    static constexpr const char* TemplateKey = "TileSort/TornadoBoosterUiEffect";
    static constexpr float OverlayAlpha = 0.5f;
    static constexpr int AppearFrames = 12;
    static constexpr int HideFrames = 12;

    static void RegisterTemplate(engine::TemplateRegistry& templates);

    engine::Image* Overlay() const { return _overlay.Get(); }

protected:
    void Init(ContextBase& context) override;
    void PlayAppearAnimation() override;
    void PlayHideAnimation() override;

private:
    engine::Ref<engine::Image> _overlay;
    SafeAreaService* _safeAreaService = nullptr;
    engine::Tween _overlayTween;
};

}  // namespace parlor::tilesort
