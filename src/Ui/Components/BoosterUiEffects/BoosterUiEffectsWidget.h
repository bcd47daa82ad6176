#pragma once

#include <map>
#include <string>
#include <vector>

#include "Services/PrefabFactoryService/Prefab.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectWidget.h"
#include "Utilities/Guid.h"
#include "engine/core/Ref.h"

namespace parlor {

class GameManagerBase;

// The HUD's container of booster overlays: one template per booster, at most one running overlay
// per booster, started when the HUD applies a booster and hidden when it finishes it.
class BoosterUiEffectsWidget : public VTWidget<VoidType> {
public:
    using CommandResult = BoosterUiEffectWidget::CommandResult;

    void Setup();
    // The overlay template of a booster; the first one added for a booster is used.
    void AddEffect(const BoosterConfig& booster, Prefab<BoosterUiEffectWidget> effect);
    // The same by the booster's id, for a game scene built before any config is loaded.
    void AddEffect(const Guid& booster, Prefab<BoosterUiEffectWidget> effect);
    // The board widget handed to every overlay shown from now on.
    void SetGameWidget(VTView<>* gameWidget) { _gameWidget = engine::Ref<VTView<>>(gameWidget); }

    // Shows the booster's overlay for `result`; nothing for a booster without a template.
    engine::Task<void> ApplyBooster(const BoosterConfig& booster, const CommandResult& result);
    // Hides and removes the booster's running overlay; nothing when none runs.
    engine::Task<void> FinishBooster(const BoosterConfig& booster);
    // Starts the hide of every running overlay, none awaited.
    void FinishAll();

    // The running overlay of a booster, or null.
    BoosterUiEffectWidget* RunningEffect(const BoosterConfig& booster) const;

protected:
    // Keeps the context for the overlays and looks up the scene's game manager, whose board widget
    // each overlay gets (the one set here when there is none).
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    struct Entry {
        Guid booster;
        Prefab<BoosterUiEffectWidget> effect;
    };
    engine::Task<void> ShowEffect(const Entry& entry, const BoosterConfig& booster, const CommandResult& result);
    engine::Task<void> FinishBooster(const Guid& booster);

    std::vector<Entry> _effects;
    std::map<Guid, engine::Ref<BoosterUiEffectWidget>> _currentEffects;
    engine::Ref<VTView<>> _gameWidget;
    ContextBase* _context = nullptr;
    GameManagerBase* _gameManager = nullptr;
};

}  // namespace parlor
