#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialWidgetBase.h"

namespace parlor {

class TutorialStepCollection;

struct MainMenuTutorialWidgetParam : TutorialWidgetBaseParam {};

// The main menu's step tutorials: the daily-goals introduction, once the player takes part in
// the daily-goals event.
class MainMenuTutorialWidget : public TutorialWidgetBase<MainMenuTutorialWidgetParam> {
public:
    using Param = MainMenuTutorialWidgetParam;
    static constexpr const char* Namespace = "MainMenu";
    static constexpr const char* DailyGoalsIntroType = "DailyGoalsIntro";

    // Set by the object template.
    void SetDailyGoalsIntroCollection(std::shared_ptr<const TutorialStepCollection> collection) {
        _dailyGoalsIntroCollection = std::move(collection);
    }
    void Setup(const VTModelContainer* model, IGameTutorialWidget* gameTutorialWidget);

protected:
    std::string TutorialNamespace() const override { return Namespace; }
    std::optional<std::vector<TutorialStep>> ExtractStepsFromParams() const override { return std::nullopt; }
    void CreateTutorialHandlers() override;

private:
    std::shared_ptr<const TutorialStepCollection> _dailyGoalsIntroCollection;
};

}  // namespace parlor
