#pragma once

#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameInstaller.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace parlor::liquidsort::test {

// The installer of the loaded liquid-sort scene; null while none is loaded.
inline LiquidSortGameInstaller* FindLiquidSortInstaller(engine::Engine& engine) {
    for (engine::Scene* scene : engine.Scenes().LoadedScenes())
        if (auto* root = scene->Find(GameStateScenes::RootName))
            if (auto* installer = root->GetComponent<LiquidSortGameInstaller>()) return installer;
    return nullptr;
}

}  // namespace parlor::liquidsort::test
