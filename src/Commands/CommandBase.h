#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Commands/ICommand.h"
#include "engine/core/Ref.h"

namespace parlor {

class ContextBase;
class IGameStateService;
class IUiManagerService;

// Base of the UI-flow commands that open windows or change the game state. The constructor only
// takes the screen stack and the game state from the global locator (a missing one throws); a
// derived command's own services are resolved in ResolveServices, which runs once the whole object
// is built: through Create, or at the latest before the first CanExecute or ExecuteAsync. So an
// override may use every field of its class.
class CommandBase : public ICommand {
public:
    // Builds the command, then resolves its services.
    template <class T, class... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        static_assert(std::is_base_of_v<CommandBase, T>);
        auto command = std::make_shared<T>(std::forward<Args>(args)...);
        command->EnsureServicesResolved();
        return command;
    }

    bool CanExecute() final;
    engine::Task<void> ExecuteAsync() final;

protected:
    // `context` may be null for commands that need none.
    explicit CommandBase(ContextBase* context);

    // Nothing by default; overrides resolve further services from Context.
    virtual void ResolveServices() {}
    virtual bool CanExecuteCommand() = 0;
    virtual engine::Task<void> ExecuteCommandAsync() = 0;

    ContextBase* Context() const { return _context.Get(); }
    IUiManagerService& UiManagerService() const { return *_uiManagerService; }
    IGameStateService& GameStateService() const { return *_gameStateService; }

private:
    void EnsureServicesResolved();

    IUiManagerService* _uiManagerService = nullptr;
    IGameStateService* _gameStateService = nullptr;
    engine::Ref<ContextBase> _context;
    bool _servicesResolved = false;
};

}  // namespace parlor
