#pragma once

#include "Ui/PopUps/ErrorPopUpConfig.h"
#include "Ui/PopUps/ErrorPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"

namespace parlor {

// Shows an ErrorPopUpConfig; a press starts the button's command without waiting for it.
class ErrorPopUpPresenter final : public ScreenPresenterBase<ErrorPopUpView> {
public:
    ErrorPopUpPresenter(ContextBase& context, ErrorPopUpConfig config);

    void Dispose() override;
    void ShowView(WindowCallbacks callbacks = {}) override;

protected:
    void BindUiEvents() override;

private:
    ErrorPopUpConfig _config;
    engine::Connection _clicked;
};

}  // namespace parlor
