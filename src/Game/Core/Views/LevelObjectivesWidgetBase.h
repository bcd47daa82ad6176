/*
 * Passes a level's objectives from the game to the HUD's bar. Init finds the bar through the menu
 * presenter, each parameter change starts an asynchronous build of the icon data, and the finished
 * data goes to the bar. Without a presenter or bar, updates do nothing.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/ILevelObjectiveModel.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Ui/Hud/LevelObjectivesUiWidget.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace parlor {

// Base of a game's objectives widget: it hands the level's objectives, each with its icon, to
// the HUD's objectives bar and forwards each objective's progress to it.
template <class TParam>
class LevelObjectivesWidgetBase : public VTWidget<TParam> {
public:
    using ObjectiveIcons = std::vector<std::pair<const ILevelObjectiveModel*, std::string>>;

    // Relies on the same model pointers that were handed over in the setup data, since the
    // objective is passed on by address.
    void OnObjectiveUpdated(const ILevelObjectiveModel* objective, bool isFinished) {
        if (LevelObjectivesUiWidget* bar = _uiWidget.Get()) bar->UpdateObjective(objective, isFinished);
    }
    LevelObjectivesUiWidget* UiWidget() const { return _uiWidget.Get(); }

protected:
    void Init(ContextBase& context) override {
        _menuPresenter = context.TryGetService<GameMenuScreenPresenter>();
        _uiWidget = _menuPresenter ? _menuPresenter->LevelObjectivesWidget() : nullptr;
        if (LevelObjectivesUiWidget* bar = _uiWidget.Get()) bar->InitAbstract(context);
    }
    // Not awaited, so the bar may still lack the new objectives when this returns.
    void OnParamsChanged() override { SetupObjectives().Forget(); }

    virtual engine::Task<ObjectiveIcons> CreateDataForUiWidget() = 0;

    GameMenuScreenPresenter* _menuPresenter = nullptr;
    engine::Ref<LevelObjectivesUiWidget> _uiWidget;

private:
    engine::Task<void> SetupObjectives() {
        engine::Ref<LevelObjectivesWidgetBase> self(this);
        // Taken before the wait, because the widget may be gone once the data arrives.
        const engine::CancellationToken token = this->GetGameObject().GetCancellationTokenOnDestroy();
        ObjectiveIcons data = co_await CreateDataForUiWidget();
        // Checked before any member is touched; a destroyed widget drops the data.
        if (!self || token.IsCancellationRequested()) co_return;
        if (LevelObjectivesUiWidget* bar = _uiWidget.Get()) bar->Setup(std::move(data));
    }
};

}  // namespace parlor
