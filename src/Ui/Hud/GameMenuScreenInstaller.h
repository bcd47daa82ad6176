#pragma once

#include <memory>

#include "Services/LocatorService/ServiceInstallerBase.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace parlor {

class GameMenuScreen;
class GameMenuScreenPresenter;

// Puts a game scene's HUD in its locator and drives it as a scene-placed screen: Register builds
// the presenter with the view, Init resolves its services, Activate shows it, DeInit disposes it.
class GameMenuScreenInstaller : public ServiceInstallerBase {
public:
    // A HUD with that many booster buttons under `content` of a game scene whose root is `root`;
    // list the installer before the game's own.
    static GameMenuScreenInstaller& AddTo(engine::GameObject& root, engine::GameObject& content, int boosterButtons);

    void Register(ContextBase& context) override;
    void Init() override;
    void Activate() override;
    void DeInit() override;

    GameMenuScreenPresenter* Presenter() const { return _presenter.get(); }

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<GameMenuScreen> _view;

private:
    std::shared_ptr<GameMenuScreenPresenter> _presenter;
};

}  // namespace parlor
