#pragma once

#include <string>

#include "Ui/PopUps/ErrorPopUpConfig.h"
#include "Ui/PopUps/ErrorPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"

namespace parlor {

// Shows an ErrorPopUpConfig; a press starts the button's command without waiting for it.
class ErrorPopUpPresenter final : public ScreenPresenterBase<ErrorPopUpView> {
public:
    ErrorPopUpPresenter(ContextBase& context, ErrorPopUpConfig config);

    static constexpr const char* NoticeTitle = "Oops...";
    static constexpr const char* NoticeButtonText = "Ok";

    // Opens the pop-up with NoticeTitle, `description` and NoticeButtonText, which closes it; nothing without
    // a screen stack.
    static void OpenNotice(ContextBase& context, std::string description);

    void Dispose() override;
    void ShowView(WindowCallbacks callbacks = {}) override;

protected:
    void BindUiEvents() override;

private:
    ErrorPopUpConfig _config;
    engine::Connection _clicked;
};

}  // namespace parlor
