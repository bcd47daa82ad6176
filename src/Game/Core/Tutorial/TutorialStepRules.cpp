/*
 * Tells whether a scripted tutorial is running at a given step index.
 */
#include "Game/Core/Tutorial/TutorialStepRules.h"

#include "Game/Modules/Main/BootGameState.h"

namespace parlor {

bool TutorialStepRules::IsActive(const std::optional<std::vector<TutorialStep>>& steps, int currentStep) {
    // With three steps, index 2 is active and 3 is past the end.
    return steps && !steps->empty() && currentStep >= 0 && currentStep < static_cast<int>(steps->size()) &&
           !BootGameState::IsUsingLevelEditor;
}

}  // namespace parlor
