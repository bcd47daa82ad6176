#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Framework/Vantor/Commands/CommandEvent.h"
#include "Framework/Vantor/Commands/VTCommand.h"
#include "Framework/Vantor/Services/VTService.h"
#include "Services/CommandService/CommandContext.h"

namespace parlor {

class ICommandChainSaver;
class ICrashlyticsService;

// Runs commands as chains: a command executed inside another becomes its child and runs at once;
// when the outermost one has finished, the listeners of every command of the chain run in the
// order the commands started, then the chain saver writes the state, then the executions queued
// by those listeners run, each as a chain of its own. Keeps the one instance of each command per
// class and parameter record, and the generation that expires cached statuses. Main thread only.
class CommandService final : public VTService<> {
public:
    using CommandResultListenerDelegate = VTCommand<>::ResultListener;
    using ListenerId = std::uint64_t;

    CommandService() { _receivesUpdates = false; }

    // Keeps the context for the commands and resolves the crash reporter and, when registered,
    // the chain saver.
    void Init(ContextBase& context) override;
    void Activate() override {}
    // The writer of the state after each chain; none while nothing is persistent.
    void SetChainSaver(ICommandChainSaver* saver) { _chainSaver = saver; }

    // Initialises the command with the service's context and keeps it for the run, replacing a
    // command of the same class with equal parameters; then its UpdateContainers runs.
    VTCommand<>& AddCommand(std::shared_ptr<VTCommand<>> command);
    // The command of exactly class T whose parameters equal `parameters`, or null. Equal hashes
    // alone do not make two records the same command.
    template <class T>
    T* TryGetCommand(const typename T::Params& parameters) const {
        auto bucket = _activeCommands.find(CommandKey{typeid(T), parameters.Hash()});
        if (bucket == _activeCommands.end()) return nullptr;
        for (const auto& command : bucket->second) {
            auto* typed = static_cast<T*>(command.get());  // the key holds exactly T
            if (typed->Parameters() == parameters) return typed;
        }
        return nullptr;
    }

    // How many commands of exactly class T the service holds, replaced ones included.
    template <class T>
    std::size_t CountCommands() const {
        return CountCommands(typeid(T));
    }
    std::size_t CountCommands(std::type_index type) const;
    // Lets go of every held command of exactly `type` but `keep` and those of the running chain,
    // for commands made afresh for each use (a drag's move holds a new cell list every time).
    // A caller must not keep a reference to a released command.
    void ReleaseCommands(std::type_index type, const VTCommand<>* keep);

    // Listeners of the commands of exactly `type` (not of derived classes), called in the
    // listener phase with each command's result. They stay until unregistered; the same listener
    // may be registered twice.
    ListenerId RegisterCommand(std::type_index type, CommandResultListenerDelegate listener, bool putFirst = false);
    template <class T>
    ListenerId RegisterCommand(CommandResultListenerDelegate listener) {
        return RegisterCommand(typeid(T), std::move(listener), false);
    }
    // Nothing when the listener is not registered.
    void UnregisterCommand(std::type_index type, ListenerId listener);

    // Raised once for every command of a finished chain, after its own listeners.
    CommandEvent<CommandService, const VTCommand<>::Result&, const CommandContext&> CommandExecuted;

    // True only while a finished chain's listeners run.
    bool IsExecutingCommand() const { return _isExecutingCommand; }
    // Starts at 1; advanced when a listener phase begins.
    int CurrentCommandGeneration() const { return _currentCommandGeneration; }
    // Every status computed so far is checked afresh at its next query: for state that changes
    // outside commands (an older game's board, the booster effects it offers).
    void InvalidateCommandStatuses() { ++_currentCommandGeneration; }

    // Called whenever a model container is set or destroyed: every command refetches its
    // containers.
    void UpdateCommandContainers(std::type_index containerType);

    // The protocol of VTCommand::Execute.
    void StartExecutingCommand(VTCommand<>& command);
    void OnCommandExecuted(VTCommand<>& command, std::shared_ptr<const VTCommand<>::Result> result);
    // The command's ExecuteInternal threw: it leaves the chain without listeners (its one-shot
    // listener is dropped); when it was the outermost, the whole chain is dropped and the service
    // is idle again.
    void AbortExecutingCommand(VTCommand<>& command, ListenerId oneShotListener);
    void QueueCommand(VTCommand<>& command, std::function<void()> executeAction);
    // Runs the first queued execution; one that fails is logged.
    void ExecuteNextQueueCommand();
    // Put first in the type's list; dropped with the chain when that chain fails.
    ListenerId RegisterOneShot(std::type_index type, CommandResultListenerDelegate listener);

private:
    struct CommandKey {
        std::type_index type;
        std::size_t hash;
        bool operator==(const CommandKey&) const = default;
    };
    struct CommandKeyHash {
        std::size_t operator()(const CommandKey& key) const { return key.type.hash_code() ^ (key.hash * 31u); }
    };
    struct Listener {
        ListenerId id;
        CommandResultListenerDelegate callback;
    };
    struct QueuedExecution {
        VTCommand<>* command;
        std::function<void()> action;
    };

    void RunListenerPhase(VTCommand<>& outermost);
    // False when the command's listeners already ran in this phase.
    bool RunListeners(VTCommand<>& command, VTCommand<>* parent);
    void RunChildrenListeners(VTCommand<>& parent);
    void DrainQueue();
    void ClearChain();

    ContextBase* _context = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
    ICommandChainSaver* _chainSaver = nullptr;

    std::unordered_map<CommandKey, std::vector<std::shared_ptr<VTCommand<>>>, CommandKeyHash> _activeCommands;
    // Replaced commands stay alive: callers and a running chain may still hold them.
    std::vector<std::shared_ptr<VTCommand<>>> _replacedCommands;
    std::unordered_map<std::type_index, std::vector<Listener>> _commandListeners;
    std::unordered_map<ListenerId, std::type_index> _pendingOneShots;
    ListenerId _nextListenerId = 1;

    std::vector<VTCommand<>*> _commandExecutionStack;  // innermost last
    std::unordered_map<VTCommand<>*, std::vector<VTCommand<>*>> _commandChildren;
    std::unordered_map<VTCommand<>*, CommandContext::ResultList> _commandAncestorResults;
    std::unordered_map<VTCommand<>*, CommandContext::ResultList> _commandDescendantResults;
    std::unordered_map<VTCommand<>*, std::shared_ptr<const VTCommand<>::Result>> _commandResults;
    std::unordered_set<VTCommand<>*> _commandListenersInvoked;
    std::deque<QueuedExecution> _commandExecutionQueue;

    bool _isExecutingCommand = false;
    bool _drainingQueue = false;
    int _currentCommandGeneration = 1;
};

}  // namespace parlor
