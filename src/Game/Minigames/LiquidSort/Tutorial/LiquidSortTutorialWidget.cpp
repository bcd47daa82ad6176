/*
 * Runs liquid sort's tutorial on top of TutorialWidgetBase. Setup stores the board, layout config,
 * model and placement widget as parameters, Init fetches the command service, and the overrides
 * supply the steps, the pop-up handlers and the dynamic step that marks bottles. That step looks
 * at the board's selected bottle whenever it is called: with one selected it places a mark over
 * each other bottle, with none it hides the marks and moves on once the level is solved or failed.
 */
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortTutorialWidget.h"

#include <memory>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortFrozenTutorialPopUpHandler.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortHiddenBoxTutorialPopUpHandler.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortVeilTutorialPopUpHandler.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"
#include "Services/CommandService/CommandService.h"

namespace parlor::liquidsort {

// The board is held by reference: it may go while the template loads.
engine::Task<LiquidSortTutorialWidget*> LiquidSortTutorialWidget::InstantiateSetupAsync(
    Prefab<LiquidSortTutorialWidget> prefab, IPrefabFactoryService& factory, engine::Vector3 globalPosition, engine::GameObject* parent,
    LiquidSortGameWidget* gameWidget, const LiquidSortLayoutConfig* layoutConfig, const LiquidSortModelContainer* model,
    IGameTutorialWidget* gameTutorialWidget) {
    engine::Ref<LiquidSortGameWidget> board(gameWidget);
    // The other pointers are captured as they are and must still be valid when the template has
    // loaded; only the board is looked up again then.
    return factory.InstantiateSetupAsync<LiquidSortTutorialWidget>(
        std::move(prefab), globalPosition, parent, [board, layoutConfig, model, gameTutorialWidget](LiquidSortTutorialWidget& widget) {
            widget.Setup(board.Get(), layoutConfig, model, gameTutorialWidget);
        });
}

void LiquidSortTutorialWidget::Setup(LiquidSortGameWidget* gameWidget, const LiquidSortLayoutConfig* layoutConfig,
                                     const LiquidSortModelContainer* model, IGameTutorialWidget* gameTutorialWidget) {
    auto params = std::make_shared<LiquidSortTutorialWidgetParam>();
    params->GameWidget = gameWidget;
    params->LayoutConfig = layoutConfig;
    params->Model = model;
    params->GameTutorialWidget = gameTutorialWidget;
    SetParams(std::move(params));
}

void LiquidSortTutorialWidget::Init(ContextBase& context) {
    // Fetched before the base Init, so anything that call sets off already finds it.
    _commandService = context.TryGetService<CommandService>();
    TutorialWidgetBase::Init(context);
}

std::optional<std::vector<TutorialStep>> LiquidSortTutorialWidget::ExtractStepsFromParams() const {
    const auto* level = dynamic_cast<const LiquidSortModelContainer*>(ParamModel());
    // Without a liquid-sort model the answer is nullopt, which stays distinct from a level whose
    // step list is empty.
    if (!level) return std::nullopt;
    return level->TutorialSteps;
}

void LiquidSortTutorialWidget::CreateTutorialHandlers() {
    // Called first, so any handlers the base adds come before these.
    TutorialWidgetBase::CreateTutorialHandlers();
    _tutorialHandlers.push_back(std::make_unique<LiquidSortVeilTutorialPopUpHandler>(*this));
    _tutorialHandlers.push_back(std::make_unique<LiquidSortFrozenTutorialPopUpHandler>(*this));
    // The hidden-unit explanation exists, so it is shown too; after the other two, keeping their order.
    _tutorialHandlers.push_back(std::make_unique<LiquidSortHiddenBoxTutorialPopUpHandler>(*this));
}

void LiquidSortTutorialWidget::ProceedDynamicStep(DynamicTutorialType dynamicType) {
    TutorialWidgetBase::ProceedDynamicStep(dynamicType);
    if (dynamicType != DynamicTutorialType::ColumnSortPossibleRods) return;
    const LiquidSortTutorialWidgetParam* params = Params().get();
    LiquidSortGameWidget* board = params ? params->GameWidget.Get() : nullptr;
    LiquidSortBottleWidget* selected = board ? board->SelectedBottle() : nullptr;
    if (!selected) {
        _marks.HideAll();
        const auto* level = dynamic_cast<const LiquidSortModelContainer*>(ParamModel());
        // The step ends only with the level, so putting a bottle down in between just clears the
        // marks until the next selection.
        if (level && (level->IsLevelSolved() || level->IsLevelFailed())) FadeOutToNextStep();
        return;
    }
    CameraManager* cameras = Context() ? Context()->TryGetService<CameraManager>() : nullptr;
    const engine::Camera* camera = cameras ? cameras->Camera() : nullptr;
    // Counts marks, not bottles, so skipped bottles leave no gap: with five bottles and the third
    // selected, marks 0 to 3 go over the other four.
    std::size_t next = 0;
    for (const auto& ref : board->BottleWidgets()) {
        LiquidSortBottleWidget* bottle = ref.Get();
        if (!bottle || bottle == selected) continue;
        const engine::Vector3 over =
            params->LayoutConfig ? params->LayoutConfig->GetHintPositionForBottle(bottle->OriginalPosition()) : bottle->OriginalPosition();
        // The move command is asked but not executed, so the marks follow the move's own check;
        // without the service every mark is a cross.
        const bool allowed = _commandService && MoveBottleItemCommandExtensions::GetMoveBottleItemCommand(*_commandService, selected->Index(),
                                                                                                          bottle->Index())
                                                    .CanExecute();
        _marks.Show(next++, View(), GetGameObject(), camera, over, allowed ? _tick : _cross);
    }
}

}  // namespace parlor::liquidsort
