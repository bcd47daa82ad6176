#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortTutorialWidgetParam.h"

namespace parlor::liquidsort {

class LiquidSortModelContainer;

// Liquid sort's tutorial: the level's scripted steps, taken from its container, and the obstacle
// pop-ups, veil first, then frozen bottles, then hidden units.
class LiquidSortTutorialWidget : public TutorialWidgetBase<LiquidSortTutorialWidgetParam> {
public:
    static constexpr const char* Namespace = "LiquidSort";

    void Setup(const LiquidSortModelContainer* model, IGameTutorialWidget* gameTutorialWidget);

protected:
    std::string TutorialNamespace() const override { return Namespace; }
    std::optional<std::vector<TutorialStep>> ExtractStepsFromParams() const override;
    void CreateTutorialHandlers() override;
};

}  // namespace parlor::liquidsort
