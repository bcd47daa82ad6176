/*
 * Keeps the address list of the game-state scenes and builds the parts they share: the root with
 * its components, the cameras and the screen size. The list drives both the lookup by state and
 * the registration of empty scenes, so its order matters to the one and its content to both. A
 * scene builder calls BuildSceneRoot first and then adds to what it made.
 */
#include "Game/Modules/Main/GameStateScenes.h"

#include "Contexts/MainSceneContext.h"
#include "Contexts/ScreenContextBase.h"
#include "Game/Modules/Main/ARAGameMenuGameState.h"
#include "Game/Modules/Main/CaptureCatGameMenuGameState.h"
#include "Game/Modules/Main/ClosetSortGameMenuGameState.h"
#include "Game/Modules/Main/ColumnSortExtGameMenuGameState.h"
#include "Game/Modules/Main/ColumnSortGameMenuGameState.h"
#include "Game/Modules/Main/LiquidSortGameMenuGameState.h"
#include "Game/Modules/Main/MainMenuGameState.h"
#include "Game/Modules/Main/TRMGameMenuGameState.h"
#include "Game/Modules/Main/TableSortGameMenuGameState.h"
#include "Game/Modules/Main/TileSortGameMenuGameState.h"
#include "Services/LocatorService/ServiceLocatorScene.h"
#include "Services/SceneLifecycleService/SceneGate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace parlor {

std::vector<std::string> GameStateScenes::Addresses() {
    return {
        MainMenuGameState::MainMenuScene,          TableSortGameMenuGameState::SceneAddress,
        ColumnSortGameMenuGameState::SceneAddress, ColumnSortExtGameMenuGameState::SceneAddress,
        ClosetSortGameMenuGameState::SceneAddress, TileSortGameMenuGameState::SceneAddress,
        LiquidSortGameMenuGameState::SceneAddress, ARAGameMenuGameState::SceneAddress,
        CaptureCatGameMenuGameState::SceneAddress, TRMGameMenuGameState::SceneAddress,
    };
}

std::string GameStateScenes::AddressOf(GameStateType state) {
    // The list is indexed by distance from Main, so its order must follow the enum: Main gives 0,
    // and a state numbered three above it gives 3, the ColumnSortExt address.
    const int index = static_cast<int>(state) - static_cast<int>(GameStateType::Main);
    const std::vector<std::string> addresses = Addresses();
    // Outside the ten entries the answer is an empty string: a state numbered before Main, or more
    // than nine after it, has no scene here.
    if (index < 0 || index >= static_cast<int>(addresses.size())) return {};
    return addresses[static_cast<size_t>(index)];
}

void GameStateScenes::RegisterEmptyScenes(engine::SceneRegistry& registry) {
    for (const std::string& address : Addresses()) {
        // A builder already registered is kept, so a full scene must be registered before this
        // runs: MainMenuScene::Register also gives way to whatever holds its address.
        if (registry.Has(address)) continue;
        bool isMainMenu = address == MainMenuGameState::MainMenuScene;
        // The flag is captured by value because the builder can run after the loop's variables are
        // gone.
        registry.Register(address, [isMainMenu](engine::Scene& scene) { BuildSceneRoot(scene, isMainMenu); });
    }
}

engine::GameObject& GameStateScenes::BuildSceneRoot(engine::Scene& scene, bool isMainMenu) {
    engine::GameObject* root = scene.CreateObject(RootName);
    root->AddComponent<ServiceLocatorScene>();
    if (isMainMenu)
        root->AddComponent<MainSceneContext>();
    else
        root->AddComponent<ScreenContextBase>();
    engine::GameObject* content = root->CreateChild(ContentName);
    // The gate is given the child, not the root; a caller that needs the root goes through the
    // returned object's Parent().
    root->AddComponent<SceneGate>()->SetContentRoot(content);
    return *content;
}

engine::Camera* GameStateScenes::SharedCamera(engine::Engine& engine) {
    engine::SceneManager& scenes = engine.Scenes();
    std::vector<engine::Scene*> candidates = scenes.LoadedScenes();
    // Searched last, after the loaded scenes. The first root object with both the name and a
    // camera wins; children are not looked at.
    candidates.push_back(&scenes.DontDestroyOnLoadScene());
    for (engine::Scene* scene : candidates)
        for (engine::GameObject* object : scene->RootObjects())
            if (object->Name() == SharedCameraName)
                if (auto* camera = object->GetComponent<engine::Camera>()) return camera;
    return engine::Camera::Main(engine);
}

engine::Vector2 GameStateScenes::ScreenSizeFor(engine::Scene& scene) {
    if (engine::Camera* current = engine::Camera::Main(scene.GetEngine())) return current->ScreenSize();
    return engine::Canvas::DefaultScreenSize;
}

engine::Camera* GameStateScenes::AddCamera(engine::GameObject& parent, const char* name, int depth, engine::Vector2 screen, float size) {
    auto* camera = parent.CreateChild(name)->AddComponent<engine::Camera>();
    camera->SetDepth(depth);
    camera->SetOrthographicSize(size);
    camera->SetScreenSize(screen);
    return camera;
}

}  // namespace parlor
