#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "Game/Minigames/CaptureCat/Tutorial/CaptureCatTutorialWidgetParam.h"

namespace parlor::capturecat {

class CaptureCatModelContainer;

// Capture cat's tutorial: the scripted steps of the level being played, taken from its
// container's level data.
class CaptureCatTutorialWidget : public TutorialWidgetBase<CaptureCatTutorialWidgetParam> {
public:
    static constexpr const char* Namespace = "CaptureCat";

    void Setup(const CaptureCatModelContainer* model, IGameTutorialWidget* gameTutorialWidget);
    // A block drag began: it finishes the current step.
    void BlockSelected() { FinishStep(); }

protected:
    std::string TutorialNamespace() const override { return Namespace; }
    std::optional<std::vector<TutorialStep>> ExtractStepsFromParams() const override;
};

}  // namespace parlor::capturecat
