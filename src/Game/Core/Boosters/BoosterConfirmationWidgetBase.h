#pragma once

#include <memory>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Boosters/BoosterConfirmationWidgetCore.h"
#include "Game/Core/Boosters/IBoosterConfirmationHandler.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Services/BoosterConfirmationService/IBoosterConfirmationService.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"

namespace parlor {

// The board-side half of a targeted booster, placed by each command-based game on its board:
// every parameter change registers the game's handlers (one per targeted booster) with the
// confirmation service, and the board hands it every item tap before its own handling.
template <class T>
class BoosterConfirmationWidgetBase : public VTWidget<T> {
public:
    bool IsWaitingForConfirmation() const { return _core.IsWaitingForConfirmation(); }
    // True when the tap belongs to a running confirmation; the board then does nothing else with it.
    bool TryProceedWithConfirmation(const IBoosterHighlightable* widget) { return _core.TryProceedWithConfirmation(widget); }
    void TryCancelConfirmation() { _core.TryCancelConfirmation(); }

    // For the games' handlers.
    parlor::CameraManager* CameraManager = nullptr;
    GameMenuScreenPresenter* MenuPresenter = nullptr;

protected:
    void Init(ContextBase& context) override {
        _core.Init(context.GetService<IBoosterConfirmationService>());
        CameraManager = &context.GetService<parlor::CameraManager>();
        MenuPresenter = &context.GetService<GameMenuScreenPresenter>();
    }
    void OnParamsChanged() override { _core.SetHandlers(CreateHandlers()); }
    // A confirmation still waiting ends with no data, and the service forgets this widget.
    void Dispose() override {
        VTWidget<T>::Dispose();
        _core.Dispose();
    }

    virtual std::vector<std::shared_ptr<IBoosterConfirmationHandler>> CreateHandlers() = 0;

    IBoosterConfirmationHandler* ActiveHandler() const { return _core.ActiveHandler(); }

private:
    BoosterConfirmationWidgetCore _core;
};

}  // namespace parlor
