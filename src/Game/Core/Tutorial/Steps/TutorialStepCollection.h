#pragma once

#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Core/Tutorial/Steps/TutorialStepEntry.h"

namespace parlor {

// A tutorial step sequence: its steps in order, of any kinds.
class TutorialStepCollection : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::vector<TutorialStepEntry> Steps;

    template <class V>
    void Fields(V& v) {
        v("Steps", Steps);
    }

    void ReadJson(const nlohmann::json& asset) override;
    // Nothing is overridable: the steps carry the state of their runs.
    void ApplyOverrides(const nlohmann::json&) override {}
};

}  // namespace parlor
