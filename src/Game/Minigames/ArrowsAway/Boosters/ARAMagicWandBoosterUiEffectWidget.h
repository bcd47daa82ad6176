#pragma once

#include <vector>

#include "Game/Minigames/ArrowsAway/Views/ARAGameWidget.h"
#include "Ui/Components/BoosterUiEffects/MinigameBoosterUiEffectWidgetBase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class TemplateRegistry;
}  // namespace engine

namespace parlor {
class CameraManager;
}

namespace parlor::arrowsaway {

// The magic wand's screen effect: one stream of sparks for each arrow the wand strikes, aimed
// from the screen's centre at that arrow's line. Attractor i serves the i-th removed arrow; the
// streams past the wand's count stay hidden, and a removal longer than the attractors shows only
// as many streams as there are.
class ARAMagicWandBoosterUiEffectWidget final : public MinigameBoosterUiEffectWidgetBase<ARAGameWidget> {
public:
    static constexpr const char* TemplateKey = "ArrowsAway/MagicWandBoosterUiEffect";
    static constexpr int Streams = 5;
    static constexpr int AppearFrames = 20;
    static constexpr float StreamSpreadDegrees = 24;

    static void RegisterTemplate(engine::TemplateRegistry& templates);

    engine::Task<void> ShowBoosterEffect(const CommandResult& result) override;

    const std::vector<engine::Ref<engine::RectTransform>>& Attractors() const { return _attractors; }
    const std::vector<engine::Ref<engine::GameObject>>& Particles() const { return _particles; }

    // Set by the object template.
    std::vector<engine::Ref<engine::RectTransform>> _attractors;
    std::vector<engine::Ref<engine::GameObject>> _particles;

protected:
    void Init(ContextBase& context) override;

private:
    CameraManager* _cameraManager = nullptr;
};

}  // namespace parlor::arrowsaway
