#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Framework/Vantor/Views/VTView.h"
#include "Game/Containers/AbstractMinigameModelContainer.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Core/Tutorial/ITutorialWidget.h"
#include "Game/Core/Views/GameViewBase.h"
#include "Game/Core/Views/GameWidgetBase.h"
#include "Game/Core/Views/IShowAnimationView.h"
#include "Game/Core/Views/ViewManagerBase.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace parlor {

// The game manager of the command-based games: the level is the container T that the level's
// set-up command built, registered in the scene while it is played; the board is the framework
// views under the view manager's view, which the manager initialises, prepares and shows.
template <class T>
class GameManagerExtBase : public GameManagerBase {
    static_assert(std::is_base_of_v<AbstractMinigameModelContainer, T>);

public:
    void ResolveServices() override {
        GameManagerBase::ResolveServices();
        ModelContainerService = &Context->GetService<IModelContainerService>();
    }

    void DeInit() override {
        GameManagerBase::DeInit();
        ResetViews();
    }

    GameWidgetBase<VoidType>* GameWidget() const override { return _gameWidget.Get(); }

    // Every view under the board view, inactive ones included, initialised in hierarchy order
    // and prepared together; the first board widget among them is the game widget.
    engine::Task<void> PrepareView() override {
        _views.clear();
        GameViewBase* board = _viewManager ? _viewManager->BaseView() : nullptr;
        if (board)
            for (VTView<void>* view : board->GetGameObject().GetComponentsInChildren<VTView<void>>(true))
                _views.emplace_back(view);
        std::vector<engine::Task<void>> prepared;
        for (auto& ref : _views) {
            VTView<void>* view = ref.Get();
            if (!view) continue;
            view->InitAbstract(*Context);
            if (!_gameWidget)
                if (auto* widget = dynamic_cast<GameWidgetBase<VoidType>*>(view)) _gameWidget = widget;
        }
        for (auto& ref : _views)
            if (VTView<void>* view = ref.Get()) prepared.push_back(view->Prepare());
        co_await engine::WhenAll(std::move(prepared));
    }

    ILevelModel* CreateLevelModel() override { return _modelContainer.get(); }

    // The base's start report, then every shown view's entrance, then the tutorial's first step.
    engine::Task<void> StartGame() override {
        co_await GameManagerBase::StartGame();
        std::vector<engine::Task<void>> entrances;
        for (auto& ref : _views) {
            VTView<void>* view = ref.Get();
            if (!view || !view->IsActiveAndEnabled()) continue;
            view->InitialOnShow();
            if (auto* animated = dynamic_cast<IShowAnimationView*>(view)) entrances.push_back(animated->WaitForShowAnimation());
        }
        co_await engine::WhenAll(std::move(entrances));
        if (_tutorialWidget) _tutorialWidget->DoTutorialStep();
    }

    // Swaps in the container the level's set-up command built and registers it in the scene.
    void UpdateLevelData() override {
        if (_modelContainer) ServiceLocatorExtensions::UnregisterAsSceneService<T>(*Context);
        _modelContainer = ModelContainerService->GetContainer<T>();
        if (_modelContainer) ServiceLocatorExtensions::RegisterAsSceneService<T>(*Context, _modelContainer);
        auto meta = ModelContainerService->GetContainer<GameMetaModelContainer>();
        const auto& entry = meta ? meta->LevelProgressionModel.CurrentlyPlayingSequenceEntry : std::nullopt;
        const IMiniGameLevelData* levelData = _modelContainer ? _modelContainer->LevelDataInterface() : nullptr;
        // Shares the container's ownership: the level data is part of it.
        ConfigureLevelData(levelData ? std::shared_ptr<const IMiniGameLevelData>(_modelContainer, levelData) : nullptr,
                           entry && entry->SkipReward);
    }

    void TearDownLevel() override {
        ResetViews();
        GameManagerBase::TearDownLevel();
    }

    const std::shared_ptr<T>& ModelContainer() const { return _modelContainer; }
    const std::vector<engine::Ref<VTView<void>>>& Views() const { return _views; }

protected:
    IModelContainerService* ModelContainerService = nullptr;

private:
    // Once per level: the tear-down's DeInit finds them reset already.
    void ResetViews() {
        for (auto& ref : _views)
            if (VTView<void>* view = ref.Get()) view->Reset();
        _views.clear();
        _gameWidget = nullptr;
    }

    std::vector<engine::Ref<VTView<void>>> _views;
    engine::Ref<GameWidgetBase<VoidType>> _gameWidget;
    std::shared_ptr<T> _modelContainer;
};

}  // namespace parlor
