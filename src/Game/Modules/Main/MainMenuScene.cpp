/*
 * Registers a builder for the main-menu scene that places no visible objects itself: it gives the
 * scene's context a screen list and an installer, and leaves the display to them.
 */
#include "Game/Modules/Main/MainMenuScene.h"

#include <memory>

#include "Contexts/MainSceneContext.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Game/Modules/Main/MainMenuGameState.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreenInstaller.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Ui/Screens/ScreenIds.h"
#include "Ui/Screens/UiScreensList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"

namespace parlor {

void MainMenuScene::Register(engine::SceneRegistry& registry) {
    if (!registry.Has(MainMenuGameState::MainMenuScene)) registry.Register(MainMenuGameState::MainMenuScene, Build);
}

void MainMenuScene::Build(engine::Scene& scene) {
    engine::TemplateRegistry& templates = scene.GetEngine().Templates();
    // The templates belong to the engine and not to the scene, so a second build can find the key
    // already registered and then skips it.
    if (!templates.Has(MultiGameplayMainMenuScreen::TemplateKey)) MultiGameplayMainMenuScreen::RegisterTemplate(templates);

    // BuildSceneRoot returns the content child; the context sits on its parent.
    engine::GameObject& root = *GameStateScenes::BuildSceneRoot(scene, true).Parent();
    auto screens = std::make_shared<UiScreensList>();
    screens->Screens.push_back({ScreenIds::MainMenu, MultiGameplayMainMenuScreen::TemplateKey});
    auto* context = root.GetComponent<MainSceneContext>();
    context->SetScreens(std::move(screens));
    context->SetServiceInstallers({root.AddComponent<MultiGameplayMainMenuScreenInstaller>()});
}

}  // namespace parlor
