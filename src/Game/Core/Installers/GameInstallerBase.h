#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Core/Managers/GameManagerLegacyBase.h"
#include "Game/Core/Views/ViewManagerBase.h"
#include "Services/LocatorService/IInitializableWithContextService.h"
#include "Services/LocatorService/ServiceInstallerBase.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "engine/core/Ref.h"

namespace parlor {

class ContextBase;
class TutorialViewManagerBase;

// Sets up a mini-game scene: registers the game's scene services in a fixed order, initialises
// and activates them in that order, the game manager last (its activation launches the first
// level, so it finds every other service ready), and de-initialises them all in reverse order
// when the scene is disposed. A game's installer overrides CreateGameServices.
class GameInstallerBase : public ServiceInstallerBase {
public:
    // Keeps the context; makes sure the scene has the HUD facade; then the tutorial and the
    // game's services.
    void Register(ContextBase& context) override;
    void Init() override;
    void Activate() override;
    // Every listed service, the game manager first, back to the first one; one that fails is
    // logged and the others still run.
    void DeInit() override;

    GameManagerBase* GameManager() const { return _gameManager.Get(); }
    // In the order they are initialised.
    const std::vector<IInitializableWithContextService*>& Services() const { return _services; }

    // The older games' tutorial, set in the scene; may be left empty.
    engine::Ref<TutorialViewManagerBase> _tutorialViewManager;

protected:
    // Lists the tutorial view manager when one is set.
    virtual void CreateTutorialServices();
    // Scene-wide configs and cameras registered directly, then every manager through
    // AddToInitList, then the game manager through AddToInitList and SetGameManager.
    virtual void CreateGameServices() {}

    // Registers the service in the scene under T, then lists it.
    template <class T>
    T& AddToInitList(std::shared_ptr<T> service) {
        static_assert(std::is_base_of_v<IInitializableWithContextService, T>);
        T& added = *service;
        ServiceLocatorExtensions::RegisterAsSceneService<T>(*this, std::move(service));
        _services.push_back(&added);
        return added;
    }
    // A scene component (the tutorial view manager, say).
    template <class T>
        requires(!detail::IsSharedPtr<T>)
    T& AddToInitList(T& service) {
        static_assert(std::is_base_of_v<IInitializableWithContextService, T>);
        ServiceLocatorExtensions::RegisterAsSceneService<T>(*this, service);
        _services.push_back(&service);
        return service;
    }
    // A view manager: listed, and registered under ViewManagerBase too.
    template <class T>
    T& AddViewManager(std::shared_ptr<T> viewManager) {
        static_assert(std::is_base_of_v<ViewManagerBase, T>);
        ServiceLocatorExtensions::RegisterAsSceneService<ViewManagerBase>(*this, viewManager);
        return AddToInitList<T>(std::move(viewManager));
    }
    // The game manager, already listed: registered under GameManagerBase and, for the older
    // games, under GameManagerLegacyBase.
    template <class T>
    void SetGameManager(std::shared_ptr<T> manager) {
        static_assert(std::is_base_of_v<GameManagerBase, T>);
        _gameManager = manager.get();
        if constexpr (std::is_base_of_v<GameManagerLegacyBase, T>)
            ServiceLocatorExtensions::RegisterAsSceneService<GameManagerLegacyBase>(*this, manager);
        ServiceLocatorExtensions::RegisterAsSceneService<GameManagerBase>(*this, std::move(manager));
    }

    ContextBase* Context() const { return _context.Get(); }

private:
    engine::Ref<ContextBase> _context;
    std::vector<IInitializableWithContextService*> _services;
    engine::Ref<GameManagerBase> _gameManager;
};

}  // namespace parlor
