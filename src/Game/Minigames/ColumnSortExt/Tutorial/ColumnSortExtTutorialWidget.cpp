/*
 * Adapts the shared tutorial base to the extended column sort through overrides: the steps come
 * from the level's data, two obstacle handlers are added, and one dynamic step marks the possible
 * targets. Setup passes the board and the model in through the params. The marks follow the
 * board's selected rod and ask the move command about each target, the same question the board
 * asks on a tap, so marks and taps agree.
 */
#include "Game/Minigames/ColumnSortExt/Tutorial/ColumnSortExtTutorialWidget.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"
#include "Game/Minigames/ColumnSortExt/MoveRodItemCommand.h"
#include "Game/Minigames/ColumnSortExt/Tutorial/ColumnSortExtObstaclePopUpHandler.h"
#include "Game/Minigames/ColumnSortExt/Views/ColumnSortExtGameWidget.h"
#include "Services/CommandService/CommandService.h"

namespace parlor::columnsortext {

void ColumnSortExtTutorialWidget::Setup(ColumnSortExtGameWidget* gameWidget, const ColumnSortExtModelContainer* model,
                                        IGameTutorialWidget* gameTutorialWidget) {
    auto params = std::make_shared<ColumnSortExtTutorialWidgetParam>();
    params->GameWidget = gameWidget;
    params->Model = model;
    params->GameTutorialWidget = gameTutorialWidget;
    SetParams(std::move(params));
}

void ColumnSortExtTutorialWidget::Init(ContextBase& context) {
    _commandService = context.TryGetService<CommandService>();
    TutorialWidgetBase::Init(context);
}

std::optional<std::vector<TutorialStep>> ColumnSortExtTutorialWidget::ExtractStepsFromParams() const {
    const auto* level = dynamic_cast<const ColumnSortExtModelContainer*>(ParamModel());
    const IMiniGameLevelData* data = level ? level->LevelDataInterface() : nullptr;
    // A missing container or missing level data gives no value at all, which differs from an empty
    // list of steps.
    if (!data) return std::nullopt;
    return data->TutorialSteps();
}

void ColumnSortExtTutorialWidget::CreateTutorialHandlers() {
    TutorialWidgetBase::CreateTutorialHandlers();
    // These handlers join those of the base call; the list owns them, and each is given this
    // widget by reference.
    _tutorialHandlers.push_back(std::make_unique<ColumnSortExtObstaclePopUpHandler>(columnsort::ColumnSortGameItemTutorial::Veil, *this));
    _tutorialHandlers.push_back(
        std::make_unique<ColumnSortExtObstaclePopUpHandler>(columnsort::ColumnSortGameItemTutorial::HiddenBoxPopUp, *this));
}

void ColumnSortExtTutorialWidget::ProceedDynamicStep(DynamicTutorialType dynamicType) {
    TutorialWidgetBase::ProceedDynamicStep(dynamicType);
    if (dynamicType != DynamicTutorialType::ColumnSortPossibleRods) return;
    const ColumnSortExtTutorialWidgetParam* params = Params().get();
    ColumnSortExtGameWidget* board = params ? params->GameWidget.Get() : nullptr;
    const int selected = board ? board->SelectedRodIndex() : ColumnSortExtGameWidget::NoSelectedRod;
    // A missing board also reads as no selection, so past this block the board is known to exist
    // and selected is a real rod index.
    if (selected == ColumnSortExtGameWidget::NoSelectedRod) {
        _marks.HideAll();
        const auto* level = dynamic_cast<const ColumnSortExtModelContainer*>(ParamModel());
        // With nothing lifted, the step ends only when the level can no longer be played; until
        // then it stays and waits for the next lift.
        if (level && !level->CanPlay()) FadeOutToNextStep();
        return;
    }
    CameraManager* cameras = Context() ? Context()->TryGetService<CameraManager>() : nullptr;
    const engine::Camera* camera = cameras ? cameras->Camera() : nullptr;
    // Counts the marks shown, not the rods, so skipped rods leave no gap: with rod 1 of rods 0 to
    // 3 lifted, rods 0, 2 and 3 take marks 0, 1 and 2.
    std::size_t next = 0;
    for (const auto& ref : board->RodWidgets()) {
        RodWidget* rod = ref.Get();
        if (!rod || rod->Index() == selected || !rod->View()) continue;
        // Without a command service no move can be checked, and each target gets the cross.
        const bool allowed =
            _commandService && MoveRodItemCommandExtensions::GetMoveRodItemCommand(*_commandService, selected, rod->Index()).CanExecute();
        _marks.Show(next++, View(), GetGameObject(), camera, rod->View()->TutorialHintsPosition(), allowed ? _tick : _cross);
    }
}

}  // namespace parlor::columnsortext
