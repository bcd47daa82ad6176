#pragma once

#include "Commands/CommandBase.h"

namespace parlor {

// Opens "ErrorPopUp": "Oops...", "There is an error ...." and an "Ok" button that closes it.
class ShowErrorPopUpCommand final : public CommandBase {
public:
    static constexpr const char* Title = "Oops...";
    static constexpr const char* Description = "There is an error ....";
    static constexpr const char* ButtonText = "Ok";

    explicit ShowErrorPopUpCommand(ContextBase& context) : CommandBase(&context) {}

protected:
    bool CanExecuteCommand() override { return true; }
    engine::Task<void> ExecuteCommandAsync() override;
};

}  // namespace parlor
