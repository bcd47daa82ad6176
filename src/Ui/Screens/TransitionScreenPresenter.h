#pragma once

#include <optional>

#include "Framework/Vantor/Services/VTService.h"
#include "Ui/Screens/ITransitionScreenPresenter.h"
#include "engine/core/Ref.h"

namespace parlor {

class BootScreenPresenter;
class TransitionScreen;
class TransitionScreenConfigScriptable;

// Drives the boot scene's curtain. While the boot screen is still up it stands in for the curtain:
// showing leaves it covering the display and lifting takes it down, so the first scene comes in
// behind the boot screen; later loads show the curtain at once and fade it out.
class TransitionScreenPresenter final : public VTService<ITransitionScreenPresenter> {
public:
    TransitionScreenPresenter() { _receivesUpdates = false; }

    void SetView(TransitionScreen* view) { _view = view; }
    TransitionScreen* View() const { return _view.Get(); }

    // The boot presenter, and the transition config when one is loaded.
    void Init(ContextBase& context) override;
    // The curtain starts hidden.
    void Activate() override;

    // Without a game type column sort's entry; a game without an entry keeps what is shown.
    void ConfigureForGamePlay(std::optional<MiniGameType> gameType) override;
    void EnableView(bool isEnabled, bool removeBootScreen, bool animated) override;

private:
    const TransitionScreenConfigScriptable* Config() const;

    engine::Ref<TransitionScreen> _view;
    BootScreenPresenter* _bootPresenter = nullptr;
    ContextBase* _context = nullptr;
};

}  // namespace parlor
