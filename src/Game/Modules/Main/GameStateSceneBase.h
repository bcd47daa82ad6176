#pragma once

#include <optional>
#include <string>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Main/GameStateBase.h"
#include "engine/core/Ref.h"

namespace parlor {

class ContextBase;
class ISceneLifecycleService;

// A game state backed by one additive scene. Entering shows the scene (behind the transition
// curtain when it was not pre-loaded, waiting for a pre-load still running); leaving hides or
// unloads it as its scene gate says. Entering fails when the scene cannot be shown, and the
// curtain is lifted in every case.
class GameStateSceneBase : public GameStateBase {
public:
    // The context of the state's scene while the state is current; null otherwise.
    ContextBase* Context() const { return _context.Get(); }

    engine::Task<void> Unload() override;

protected:
    // The mini-game this state plays; none for the main menu.
    virtual std::optional<MiniGameType> GameType() const = 0;
    // The catalogue address of the state's scene.
    virtual std::string SceneName() const = 0;

    engine::Task<void> OnPreload() override;
    engine::Task<void> OnEnter() override;
    engine::Task<void> OnExit() override;

private:
    engine::Task<void> LoadBehindCurtain(ISceneLifecycleService& scenes, std::string sceneName);
    static ISceneLifecycleService& SceneService();

    engine::Ref<ContextBase> _context;
};

}  // namespace parlor
