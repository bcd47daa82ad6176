/*
 * Decides whether a request to show or lift the curtain goes to the boot screen or to the
 * transition view, and fills that view from the config. Init finds the boot presenter, which may
 * be absent, and Activate then hides the curtain without a fade.
 */
#include "Ui/Screens/TransitionScreenPresenter.h"

#include "Contexts/ContextBase.h"
#include "Services/ConfigService/ConfigService.h"
#include "Ui/Screens/BootScreenPresenter.h"
#include "Ui/Screens/Configs/TransitionScreenConfigScriptable.h"
#include "Ui/Screens/TransitionScreen.h"

namespace parlor {

void TransitionScreenPresenter::Init(ContextBase& context) {
    _context = &context;
    _bootPresenter = context.TryGetService<BootScreenPresenter>();
}

void TransitionScreenPresenter::Activate() {
    if (TransitionScreen* view = _view.Get()) view->EnableView(false, false);
}

// Read when used: the configs load during the start-up, after the services have started.
const TransitionScreenConfigScriptable* TransitionScreenPresenter::Config() const {
    auto* configs = _context ? _context->TryGetService<ConfigService>() : nullptr;
    return configs ? configs->GetConfigSingleton<TransitionScreenConfigScriptable>() : nullptr;
}

void TransitionScreenPresenter::ConfigureForGamePlay(std::optional<MiniGameType> gameType) {
    TransitionScreen* view = _view.Get();
    const TransitionScreenConfigScriptable* config = Config();
    if (!view || !config) return;
    TransitionScreenConfigScriptable::TransitionData entry;
    // The view is touched only when the lookup succeeds, so a failed one leaves its icon and text
    // alone.
    if (config->TryGetTransitionData(gameType.value_or(MiniGameType::ColumnSort), entry)) view->Configure(entry.icon, entry.desc);
}

void TransitionScreenPresenter::EnableView(bool isEnabled, bool removeBootScreen, bool animated) {
    // With an active boot screen, EnableView(true, true, true) changes nothing and
    // EnableView(false, true, true) removes the boot view; the animated flag plays no part. With
    // removeBootScreen false, the curtain itself is switched even then.
    if (removeBootScreen && _bootPresenter && _bootPresenter->IsActive()) {
        if (!isEnabled) _bootPresenter->RemoveView();
        return;
    }
    if (TransitionScreen* view = _view.Get()) view->EnableView(isEnabled, animated);
}

}  // namespace parlor
