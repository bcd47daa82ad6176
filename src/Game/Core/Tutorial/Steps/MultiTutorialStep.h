#pragma once

#include <vector>

#include "Game/Core/Tutorial/Steps/TutorialStepEntry.h"

namespace parlor {

// Several steps at once: set up, prepared and shown together; it ends when its slowest step ends.
class MultiTutorialStep final : public AbstractTutorialStep {
public:
    static constexpr const char* Type = "MultiTutorialStep";

    void Setup(ContextBase& context, TutorialView& view) override;
    engine::Task<void> DoStep() override;

    std::vector<TutorialStepEntry> Steps;

    template <class V>
    void Fields(V& v) {
        StepFields(v);
        v("Steps", Steps);
    }

protected:
    engine::Task<void> PrepareStepInternal() override;
    void DisposeInternal() override;
};

}  // namespace parlor
