#pragma once

#include "Commands/CommandBase.h"

namespace parlor {

// Closes the top window of the screen stack. Without waiting it asks once and completes; a close
// that is refused (nothing open, a window still animating) does nothing. Waiting, it completes once
// the window's hide has ended, its view is gone and the window below has its focus back: a window
// still animating in is closed once its animation is over, and when nothing can be closed the
// command faults, so what follows it in a composite never waits for ever.
class CloseTopWindowCommand final : public CommandBase {
public:
    explicit CloseTopWindowCommand(bool waitToClose) : CommandBase(nullptr), _waitToClose(waitToClose) {}

protected:
    bool CanExecuteCommand() override { return true; }
    engine::Task<void> ExecuteCommandAsync() override;

private:
    bool _waitToClose;
};

}  // namespace parlor
