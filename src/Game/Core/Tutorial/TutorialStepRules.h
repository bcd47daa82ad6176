#pragma once

#include <optional>
#include <vector>

#include "Game/Core/Tutorial/TutorialStep.h"

namespace parlor {

// The rules a scripted tutorial applies to taps, shared by the scene-component and the widget
// tutorials.
struct TutorialStepRules {
    // Steps present, the index below their count and the level editor not in use.
    static bool IsActive(const std::optional<std::vector<TutorialStep>>& steps, int currentStep);
    // Only a blocking, non-dynamic step restricts board taps, to the cells `allowed` accepts.
    template <class Allowed>
    static bool IsClickAllowed(bool active, const TutorialStep& step, Allowed&& allowed) {
        if (!active || !step.isBlocking || step.dynamicType != DynamicTutorialType::None) return true;
        return allowed();
    }
    // Any blocking step refuses HUD clicks.
    static bool IsUiClickAllowed(bool active, const TutorialStep& step) { return !(active && step.isBlocking); }
    // Equal in x, y and z.
    static bool SameCell(const Vector3Int& cell, const Vector3Int& target) { return cell == target; }
};

}  // namespace parlor
