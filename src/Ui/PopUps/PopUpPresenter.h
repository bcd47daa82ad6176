#pragma once

#include "Ui/PopUps/PopUpConfig.h"
#include "Ui/PopUps/PopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"

namespace parlor {

// Shows a PopUpConfig; each press starts its button's command, without asking CanExecute and
// without waiting for it, so every press runs it once, also while an earlier run is pending.
class PopUpPresenter final : public ScreenPresenterBase<PopUpView> {
public:
    // std::invalid_argument when a command is missing.
    PopUpPresenter(ContextBase& context, PopUpConfig config);

    void Dispose() override;
    void ShowView(WindowCallbacks callbacks = {}) override;

protected:
    void BindUiEvents() override;

private:
    PopUpConfig _config;
    engine::Connection _closeClicked;
    engine::Connection _playClicked;
};

}  // namespace parlor
