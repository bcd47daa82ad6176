#pragma once

#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace parlor {

class ContextBase;
class TutorialView;

// One step of a tutorial step sequence. A step object lives in its collection asset and is reused
// every time the sequence runs: Setup binds it to the current context and view, PrepareStep gives
// it a fresh cancellation source, DoStep shows it until it ends, and Dispose cancels the source
// and undoes what it showed.
class AbstractTutorialStep {
public:
    virtual ~AbstractTutorialStep();

    // Reported to analytics.
    const std::string& StepName() const { return _stepName; }
    // The current run's token; one that never cancels outside a run.
    engine::CancellationToken StepToken() const;

    virtual void Setup(ContextBase& context, TutorialView& view) = 0;
    engine::Task<void> PrepareStep();
    virtual engine::Task<void> DoStep() = 0;
    void Dispose();

    std::string _stepName;

protected:
    virtual engine::Task<void> PrepareStepInternal() = 0;
    virtual void DisposeInternal() = 0;
    void ResetCts();

    template <class V>
    void StepFields(V& v) {
        v("_stepName", _stepName);
    }

private:
    std::unique_ptr<engine::CancellationTokenSource> _stepCts;
};

}  // namespace parlor
