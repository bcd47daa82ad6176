#pragma once

#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Core/Tutorial/TutorialStep.h"

namespace parlor {

class TutorialFlowConfigReference;

// A reusable tutorial script that a level asset references instead of listing its own steps.
// A remote override may edit "Steps" as a list delta; its other keys are ignored.
class TutorialFlowConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::vector<TutorialStep> Steps;

    template <class V>
    void Fields(V& v) {
        v("Steps", Steps);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;

    // The loaded config with that id through the global config service; null without one.
    static TutorialFlowConfig* FromGuid(const Guid& id);
    // A reference holding the config's id; an empty reference for null.
    static TutorialFlowConfigReference ToReference(const TutorialFlowConfig* config);
};

}  // namespace parlor
