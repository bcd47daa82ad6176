/*
 * Gives each run of a step its own cancellation source. The source is cancelled before it is
 * dropped, so work still holding the old token is told to stop when the step is prepared again,
 * disposed or destroyed.
 */
#include "Game/Core/Tutorial/Steps/AbstractTutorialStep.h"

namespace parlor {

AbstractTutorialStep::~AbstractTutorialStep() { ResetCts(); }

engine::CancellationToken AbstractTutorialStep::StepToken() const {
    return _stepCts ? _stepCts->Token() : engine::CancellationToken::None();
}

engine::Task<void> AbstractTutorialStep::PrepareStep() {
    ResetCts();
    _stepCts = std::make_unique<engine::CancellationTokenSource>();
    return PrepareStepInternal();
}

void AbstractTutorialStep::Dispose() {
    // Cancels before the subclass undoes what it showed.
    ResetCts();
    DisposeInternal();
}

void AbstractTutorialStep::ResetCts() {
    if (!_stepCts) return;
    _stepCts->Cancel();
    _stepCts.reset();
}

}  // namespace parlor
