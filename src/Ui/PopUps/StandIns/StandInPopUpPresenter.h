#pragma once

#include <memory>
#include <string>

#include "Ui/PopUps/LevelFlowPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/core/Signal.h"

namespace parlor {

class ICommand;

// One button of a stand-in popup.
struct StandInPopUpButton {
    // Null: the button only closes the popup.
    std::shared_ptr<ICommand> command;
    bool closeFirst = false;
};

// The presenter of a stand-in popup: a message and the commands of its one or two buttons. A
// button either starts its command as the popup's own buttons do (the command closes the popup
// when it must), or first closes the popup and then starts it. A tap is taken once until the
// popup is the top window again.
class StandInPopUpPresenter : public ScreenPresenterBase<LevelFlowPopUpView> {
public:
    using Button = StandInPopUpButton;

    StandInPopUpPresenter(ContextBase& context, std::string message, Button primary, Button secondary = {});

    void Dispose() override;

    const std::string& Message() const { return _message; }
    const Button& Primary() const { return _primary; }
    const Button& Secondary() const { return _secondary; }

protected:
    void BindUiEvents() override;
    void ConfigureView() override;

private:
    void Press(const Button& button);

    std::string _message;
    Button _primary;
    Button _secondary;
    bool _isPressed = false;
    engine::Connection _primaryClicked;
    engine::Connection _secondaryClicked;
    engine::Connection _focused;
};

}  // namespace parlor
