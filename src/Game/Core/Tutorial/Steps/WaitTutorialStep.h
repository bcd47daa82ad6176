/*
 * A tutorial step that only lets time pass, so its setup, preparation and disposal do nothing.
 */
#pragma once

#include "Game/Core/Tutorial/Steps/AbstractTutorialStep.h"

namespace parlor {

// Waits some seconds of scaled game time; not cancellable.
class WaitTutorialStep final : public AbstractTutorialStep {
public:
    static constexpr const char* Type = "WaitTutorialStep";

    void Setup(ContextBase&, TutorialView&) override {}
    engine::Task<void> DoStep() override;

    float _waitTimeSeconds = 0;

    template <class V>
    void Fields(V& v) {
        // The base step's fields are visited first, then the wait under its own key.
        StepFields(v);
        v("_waitTimeSeconds", _waitTimeSeconds);
    }

protected:
    engine::Task<void> PrepareStepInternal() override { return engine::Task<void>::CompletedTask(); }
    void DisposeInternal() override {}
};

}  // namespace parlor
