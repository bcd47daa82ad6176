#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialTargetMarks.h"
#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortTutorialWidgetParam.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"

namespace parlor {
class CommandService;
}

namespace parlor::liquidsort {

class LiquidSortModelContainer;

// Liquid sort's tutorial: the level's scripted steps, taken from its container, the obstacle
// pop-ups, veil first, then frozen bottles, then hidden units, and the step that marks, while a
// bottle is raised, every other bottle with a tick where it may pour and a cross elsewhere.
class LiquidSortTutorialWidget : public TutorialWidgetBase<LiquidSortTutorialWidgetParam> {
public:
    static constexpr const char* Namespace = "LiquidSort";

    void Setup(LiquidSortGameWidget* gameWidget, const LiquidSortLayoutConfig* layoutConfig, const LiquidSortModelContainer* model,
               IGameTutorialWidget* gameTutorialWidget);
    static engine::Task<LiquidSortTutorialWidget*> InstantiateSetupAsync(Prefab<LiquidSortTutorialWidget> prefab, IPrefabFactoryService& factory,
                                                                         engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                         LiquidSortGameWidget* gameWidget,
                                                                         const LiquidSortLayoutConfig* layoutConfig,
                                                                         const LiquidSortModelContainer* model,
                                                                         IGameTutorialWidget* gameTutorialWidget);

    // The target marks made so far, one per other bottle of the largest board marked.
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

}  // namespace parlor::liquidsort
