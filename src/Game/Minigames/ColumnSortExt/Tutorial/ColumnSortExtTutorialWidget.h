#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialTargetMarks.h"
#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "Game/Minigames/ColumnSortExt/Tutorial/ColumnSortExtTutorialWidgetParam.h"

namespace parlor {
class CommandService;
}

namespace parlor::columnsortext {

class ColumnSortExtModelContainer;

// The extended column sort's tutorial: the level's scripted steps, the veil and hidden-box
// pop-ups, and the step that marks, while a run is lifted, every other rod with a tick where it
// may go and a cross elsewhere.
class ColumnSortExtTutorialWidget : public TutorialWidgetBase<ColumnSortExtTutorialWidgetParam> {
public:
    static constexpr const char* Namespace = "ColumnSortExt";

    void Setup(ColumnSortExtGameWidget* gameWidget, const ColumnSortExtModelContainer* model, IGameTutorialWidget* gameTutorialWidget);

    const std::vector<engine::Ref<engine::Image>>& Marks() const { return _marks.Images(); }

    std::string _tick = "check";
    std::string _cross = "cross";

protected:
    void Init(ContextBase& context) override;
    std::string TutorialNamespace() const override { return Namespace; }
    std::optional<std::vector<TutorialStep>> ExtractStepsFromParams() const override;
    void CreateTutorialHandlers() override;
    void ProceedDynamicStep(DynamicTutorialType dynamicType) override;

private:
    CommandService* _commandService = nullptr;
    TutorialTargetMarks _marks;
};

}  // namespace parlor::columnsortext
