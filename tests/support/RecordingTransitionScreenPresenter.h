#pragma once

#include <optional>

#include "Framework/Vantor/Services/VTService.h"
#include "Ui/Screens/ITransitionScreenPresenter.h"

namespace parlor {

// A curtain for tests without the boot scene: whether it is up, how often it was raised and which
// mini-game it was last set up for. It draws nothing and has no boot screen.
class RecordingTransitionScreenPresenter final : public VTService<ITransitionScreenPresenter> {
public:
    RecordingTransitionScreenPresenter() { _receivesUpdates = false; }

    void Init(ContextBase& /*context*/) override {}
    void Activate() override {}

    void ConfigureForGamePlay(std::optional<MiniGameType> gameType) override { _configuredFor = gameType; }
    void EnableView(bool isEnabled, bool /*removeBootScreen*/, bool /*animated*/) override {
        if (isEnabled && !_isShown) ++_timesShown;
        _isShown = isEnabled;
    }

    bool IsShown() const { return _isShown; }
    int TimesShown() const { return _timesShown; }
    std::optional<MiniGameType> ConfiguredFor() const { return _configuredFor; }

private:
    bool _isShown = false;
    int _timesShown = 0;
    std::optional<MiniGameType> _configuredFor;
};

}  // namespace parlor
