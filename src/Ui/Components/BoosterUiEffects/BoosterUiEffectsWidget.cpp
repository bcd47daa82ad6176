/*
 * Pairs boosters with overlay templates by id and tracks the overlay running for each.
 * ApplyBooster picks the first matching entry, and ShowEffect instantiates it, initialises it with
 * the context kept by Init and records it in _currentEffects. FinishBooster takes the record out
 * and starts the hide.
 */
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"

#include <memory>
#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Core/Views/GameWidgetBase.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/GameObject.h"

namespace parlor {

void BoosterUiEffectsWidget::Init(ContextBase& context) {
    _context = &context;
    _gameManager = context.TryGetService<GameManagerBase>();
}

void BoosterUiEffectsWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void BoosterUiEffectsWidget::AddEffect(const BoosterConfig& booster, Prefab<BoosterUiEffectWidget> effect) {
    AddEffect(booster.Id(), std::move(effect));
}

void BoosterUiEffectsWidget::AddEffect(const Guid& booster, Prefab<BoosterUiEffectWidget> effect) {
    _effects.push_back({booster, std::move(effect)});
}

BoosterUiEffectWidget* BoosterUiEffectsWidget::RunningEffect(const BoosterConfig& booster) const {
    auto it = _currentEffects.find(booster.Id());
    // The map holds a Ref, so an overlay destroyed without being finished reads as null.
    return it == _currentEffects.end() ? nullptr : it->second.Get();
}

engine::Task<void> BoosterUiEffectsWidget::ApplyBooster(const BoosterConfig& booster, const CommandResult& result) {
    for (const Entry& entry : _effects)
        if (entry.booster == booster.Id()) return ShowEffect(entry, booster, result);
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> BoosterUiEffectsWidget::ShowEffect(const Entry& entry, const BoosterConfig& booster,
                                                      const CommandResult& result) {
    // The key decides, not the Ref behind it: a new overlay for this booster can start only after
    // FinishBooster has erased the old record.
    if (_currentEffects.contains(booster.Id())) {
        engine::Console::LogError("[BoosterUiEffectsWidget] UI effect for booster " + booster.Name() + " already in progress");
        return engine::Task<void>::CompletedTask();
    }
    if (!_context) throw std::logic_error("[BoosterUiEffectsWidget] ApplyBooster before InitAbstract");
    engine::GameObject* object = GetEngine().Templates().Instantiate(entry.effect.Key, &GetGameObject());
    auto* effect = object->GetComponent<BoosterUiEffectWidget>();
    if (!effect) {
        // The new object is already a child of this widget, so it is removed before the throw.
        GetEngine().Destroy(object);
        throw std::logic_error("[BoosterUiEffectsWidget] The template '" + entry.effect.Key + "' has no booster effect");
    }
    // Set ahead of InitAbstract, so an overlay's Init can already read its booster, while the
    // board widget arrives only afterwards. The address is kept, so the config must outlive the
    // overlay.
    effect->SetBoosterDefinition(&booster);
    effect->InitAbstract(*_context);
    VTView<>* gameWidget = _gameManager ? _gameManager->GameWidget() : nullptr;
    // The game manager's board widget wins; the one given to SetGameWidget serves when there is no
    // manager or it has no board.
    effect->SetGameWidget(gameWidget ? gameWidget : _gameWidget.Get());
    // Recorded before anything is awaited, so two applications in one frame show one overlay.
    _currentEffects[booster.Id()] = engine::Ref<BoosterUiEffectWidget>(effect);
    return effect->ShowBoosterEffect(result);
}

engine::Task<void> BoosterUiEffectsWidget::FinishBooster(const BoosterConfig& booster) { return FinishBooster(booster.Id()); }

void BoosterUiEffectsWidget::FinishAll() {
    // A copy: each finish removes its entry.
    std::vector<Guid> running;
    for (const auto& [booster, effect] : _currentEffects) running.push_back(booster);
    for (const Guid& booster : running) FinishBooster(booster).Forget();
}

engine::Task<void> BoosterUiEffectsWidget::FinishBooster(const Guid& booster) {
    auto it = _currentEffects.find(booster);
    if (it == _currentEffects.end()) return engine::Task<void>::CompletedTask();
    BoosterUiEffectWidget* effect = it->second.Get();
    // Erased before the hide begins, so the same booster can show a new overlay while the old one
    // is still leaving, and a second finish finds nothing to do.
    _currentEffects.erase(it);
    if (!effect) return engine::Task<void>::CompletedTask();
    return effect->HideBoosterEffect();
}

}  // namespace parlor
