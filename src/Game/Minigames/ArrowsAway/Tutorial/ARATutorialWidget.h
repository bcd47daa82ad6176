#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "Game/Minigames/ArrowsAway/Tutorial/ARATutorialWidgetParam.h"

namespace parlor::arrowsaway {

class ARAModelContainer;

// Arrows away's tutorial: the scripted steps of the level being played, once a board answers for
// their places (none before).
class ARATutorialWidget : public TutorialWidgetBase<ARATutorialWidgetParam> {
public:
    static constexpr const char* Namespace = "ArrowsAway";

    void Setup(const ARAModelContainer* model, IGameTutorialWidget* gameTutorialWidget);

protected:
    std::string TutorialNamespace() const override { return Namespace; }
    std::optional<std::vector<TutorialStep>> ExtractStepsFromParams() const override;
};

}  // namespace parlor::arrowsaway
