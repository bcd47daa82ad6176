/*
 * Instantiates the HUD template under the scene's content and ties its presenter to the scene's
 * service lifecycle. AddTo fills `_view` and `_canvas`, which Register reads, so AddTo has to come
 * first. When there is no view, Register builds no presenter, and Init, Activate and DeInit then
 * run just their base part.
 */
#include "Ui/Hud/GameMenuScreenInstaller.h"

#include "Contexts/ContextBase.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace parlor {

GameMenuScreenInstaller& GameMenuScreenInstaller::AddTo(engine::GameObject& root, engine::GameObject& content, int boosterButtons) {
    auto* installer = root.AddComponent<GameMenuScreenInstaller>();
    engine::Engine& engine = root.GetEngine();
    const std::string key = GameMenuScreen::TemplateKey(boosterButtons);
    // With no such template the installer is still returned, its `_view` empty, so the caller gets
    // a valid reference and Register later backs out.
    if (!engine.Templates().Has(key)) return *installer;
    engine::GameObject* hud = engine.Templates().Instantiate(key, &content);
    if (!hud) return *installer;
    installer->_view = hud->GetComponent<GameMenuScreen>();
    installer->_canvas = hud->GetComponent<engine::Canvas>();
    // The window's size from the start, as the scene's own canvases.
    if (engine::Canvas* canvas = installer->_canvas.Get()) {
        if (engine::Camera* camera = engine::Camera::Main(engine)) canvas->SetScreenSize(camera->ScreenSize());
        canvas->SetSortingOrder(-1);  // under the scene's tutorial
    }
    return *installer;
}

void GameMenuScreenInstaller::Register(ContextBase& context) {
    // Dropped before the view check, so that registering again without a live view leaves no
    // presenter of the earlier one behind.
    _presenter.reset();
    GameMenuScreen* view = _view.Get();
    if (!view) return;
    _presenter = std::make_shared<GameMenuScreenPresenter>(context, *view, _canvas.Get());
    ServiceLocatorExtensions::RegisterAsSceneService<GameMenuScreenPresenter>(*this, _presenter);
}

void GameMenuScreenInstaller::Init() {
    ServiceInstallerBase::Init();
    if (_presenter) _presenter->ResolveServices();
}

void GameMenuScreenInstaller::Activate() {
    ServiceInstallerBase::Activate();
    if (_presenter) _presenter->ShowView();
}

void GameMenuScreenInstaller::DeInit() {
    ServiceInstallerBase::DeInit();
    if (_presenter) _presenter->Dispose();
}

}  // namespace parlor
