/*
 * Keeps commands in buckets by type and parameter hash, tracks nested executions on a stack, and
 * tells listeners about a chain once its outermost command has finished. StartExecutingCommand
 * pushes a command, and either OnCommandExecuted or AbortExecutingCommand takes it off again. When
 * the stack empties after a success, the listener phase runs from the outermost command downwards,
 * the chain records are cleared, the chain saver is called and the queued executions run. The
 * chain records and the stack hold raw pointers, so commands must stay owned here while a chain
 * refers to them.
 */
#include "Services/CommandService/CommandService.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Services/CommandService/ICommandChainSaver.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/TypeName.h"

namespace parlor {

void CommandService::Init(ContextBase& context) {
    _context = &context;
    _crashlyticsService = &context.GetService<ICrashlyticsService>();
    // A saver that is already set is kept. Otherwise it may stay null, and chains then end without
    // a save.
    if (!_chainSaver) _chainSaver = context.TryGetService<ICommandChainSaver>();
}

// The command is initialised before it is hashed and compared. Within a bucket HasSameParameters
// decides, so two commands whose hashes collide are both kept. The returned reference stays valid
// after the moves because the object itself does not move.
VTCommand<>& CommandService::AddCommand(std::shared_ptr<VTCommand<>> command) {
    if (!command) throw std::invalid_argument("CommandService.AddCommand: null command");
    if (!_context) throw std::logic_error("CommandService.AddCommand: the service is not initialised");
    command->Init(*_context);
    auto& bucket = _activeCommands[CommandKey{typeid(*command), command->GetParameterHashCode()}];
    auto same = std::find_if(bucket.begin(), bucket.end(), [&](const auto& kept) { return command->HasSameParameters(*kept); });
    VTCommand<>& added = *command;
    if (same != bucket.end()) {
        // The command being replaced may still be running or recorded in the chain by raw pointer,
        // so it is kept alive here until ReleaseCommands drops it.
        _replacedCommands.push_back(std::move(*same));
        *same = std::move(command);
    } else {
        bucket.push_back(std::move(command));
    }
    added.UpdateContainers();
    return added;
}

std::size_t CommandService::CountCommands(std::type_index type) const {
    std::size_t count = 0;
    for (const auto& [key, bucket] : _activeCommands)
        if (key.type == type) count += bucket.size();
    for (const auto& command : _replacedCommands)
        if (std::type_index(typeid(*command)) == type) ++count;
    return count;
}

// Drops commands of exactly this type, active or replaced, except keep, those on the stack, and
// those whose result the current chain still holds. Buckets left empty go too.
void CommandService::ReleaseCommands(std::type_index type, const VTCommand<>* keep) {
    const auto releasable = [&](const std::shared_ptr<VTCommand<>>& command) {
        if (command.get() == keep || std::type_index(typeid(*command)) != type) return false;
        return std::find(_commandExecutionStack.begin(), _commandExecutionStack.end(), command.get()) == _commandExecutionStack.end() &&
               !_commandResults.contains(command.get());
    };
    for (auto it = _activeCommands.begin(); it != _activeCommands.end();) {
        if (it->first.type == type) std::erase_if(it->second, releasable);
        it = it->second.empty() ? _activeCommands.erase(it) : std::next(it);
    }
    std::erase_if(_replacedCommands, releasable);
}

CommandService::ListenerId CommandService::RegisterCommand(std::type_index type, CommandResultListenerDelegate listener,
                                                           bool putFirst) {
    const ListenerId id = _nextListenerId++;
    auto& listeners = _commandListeners[type];
    if (putFirst)
        listeners.insert(listeners.begin(), Listener{id, std::move(listener)});
    else
        listeners.push_back(Listener{id, std::move(listener)});
    return id;
}

// Goes ahead of the listeners already registered for the type, and is remembered as pending so
// that a failure of the outermost command can remove it.
CommandService::ListenerId CommandService::RegisterOneShot(std::type_index type, CommandResultListenerDelegate listener) {
    const ListenerId id = RegisterCommand(type, std::move(listener), true);
    _pendingOneShots.emplace(id, type);
    return id;
}

void CommandService::UnregisterCommand(std::type_index type, ListenerId listener) {
    _pendingOneShots.erase(listener);
    auto it = _commandListeners.find(type);
    if (it == _commandListeners.end()) return;
    auto& listeners = it->second;
    auto found = std::find_if(listeners.begin(), listeners.end(), [&](const Listener& l) { return l.id == listener; });
    if (found != listeners.end()) listeners.erase(found);
}

// The type is ignored: every active command is updated, replaced ones are not. The copied list
// keeps the loop valid, and the commands alive, if an update adds or replaces commands.
void CommandService::UpdateCommandContainers(std::type_index /*containerType*/) {
    std::vector<std::shared_ptr<VTCommand<>>> commands;
    for (auto& [key, bucket] : _activeCommands) commands.insert(commands.end(), bucket.begin(), bucket.end());
    for (auto& command : commands) command->UpdateContainers();
}

void CommandService::StartExecutingCommand(VTCommand<>& command) {
    // The command becomes a child of every running command, not just of the nearest. With A
    // running B and B running C, A's children are B, C and B's are C.
    for (VTCommand<>* running : _commandExecutionStack) _commandChildren[running].push_back(&command);
    _commandChildren[&command].clear();
    _commandDescendantResults[&command].clear();
    _commandAncestorResults[&command].clear();
    _commandExecutionStack.push_back(&command);
}

void CommandService::OnCommandExecuted(VTCommand<>& command, std::shared_ptr<const VTCommand<>::Result> result) {
    if (_commandExecutionStack.empty() || _commandExecutionStack.back() != &command)
        throw std::logic_error("CommandService.OnCommandExecuted: " + TypeName(typeid(command)) + " is not the running command");
    _commandExecutionStack.pop_back();
    _commandResults[&command] = result;
    // Inner commands finish first, which gives the result lists their order. For A > B > C, A's
    // descendants become C, B; C's ancestors become B, then A, nearest first.
    for (VTCommand<>* running : _commandExecutionStack) _commandDescendantResults[running].push_back(result);
    for (VTCommand<>* child : _commandChildren[&command]) _commandAncestorResults[child].push_back(result);
    if (!_commandExecutionStack.empty()) return;

    RunListenerPhase(command);
    try {
        if (_chainSaver) _chainSaver->SaveAfterChain(command);
    } catch (...) {
        DrainQueue();  // a failed save reaches the caller, but must not strand the queued executions
        throw;
    }
    DrainQueue();
}

void CommandService::AbortExecutingCommand(VTCommand<>& command, ListenerId oneShotListener) {
    if (oneShotListener != 0) UnregisterCommand(typeid(command), oneShotListener);
    // Searched from the top, so the latest run is found if the command is on the stack twice. A
    // command that has already been popped is not found, and the chain is left as it is.
    auto running = std::find(_commandExecutionStack.rbegin(), _commandExecutionStack.rend(), &command);
    if (running == _commandExecutionStack.rend()) return;
    // Commands above it cannot still be running: they unwound first.
    _commandExecutionStack.erase(std::prev(running.base()), _commandExecutionStack.end());
    // One entry per ancestor is removed, the last, so an earlier run of the same command in this
    // chain keeps its place.
    for (VTCommand<>* ancestor : _commandExecutionStack) {
        auto& children = _commandChildren[ancestor];
        auto last = std::find(children.rbegin(), children.rend(), &command);
        if (last != children.rend()) children.erase(std::prev(last.base()));
    }
    // A nested failure leaves the outer chain to carry on. When the outermost command fails, no
    // listeners run, and the pending one-shots are removed. They are looped over in a copy because
    // UnregisterCommand erases from the original.
    if (!_commandExecutionStack.empty()) return;
    for (auto& [id, type] : std::unordered_map<ListenerId, std::type_index>(_pendingOneShots)) UnregisterCommand(type, id);
    ClearChain();
}

void CommandService::RunListenerPhase(VTCommand<>& outermost) {
    // Clears the chain and lowers the flag even when the phase throws. On the normal path both
    // happen before the save and before queued executions start.
    struct PhaseEnd {
        CommandService& service;
        ~PhaseEnd() {
            service.ClearChain();
            service._isExecutingCommand = false;
        }
    } phaseEnd{*this};
    _isExecutingCommand = true;
    ++_currentCommandGeneration;
    if (RunListeners(outermost, nullptr)) RunChildrenListeners(outermost);
}

// Returns false when the command was already handled in this chain, which also stops the walk
// below it; true lets the caller go on to its children.
bool CommandService::RunListeners(VTCommand<>& command, VTCommand<>* parent) {
    if (!_commandListenersInvoked.insert(&command).second) return false;
    auto found = _commandResults.find(&command);
    if (found == _commandResults.end()) return true;  // it failed and never finished
    const VTCommand<>::Result& result = *found->second;
    CommandContext context{parent, _commandAncestorResults[&command], _commandDescendantResults[&command]};

    if (auto listeners = _commandListeners.find(typeid(command)); listeners != _commandListeners.end()) {
        // A copy: listeners may register and unregister while they run.
        std::vector<Listener> snapshot = listeners->second;
        // A listener that throws is logged and the next one still runs. One registered during the
        // loop is not called for this command.
        for (const Listener& listener : snapshot) {
            try {
                listener.callback(result, context);
            } catch (...) {
                ELog::LogError("Error in command listener for command " + TypeName(typeid(command)) + ". Ex:\n" +
                               ExceptionText(std::current_exception()));
            }
        }
    }
    _crashlyticsService->Log(FullTypeName(typeid(command)));
    CommandExecuted.Emit(
        [&](const std::exception_ptr& error) {
            ELog::LogError("Error in OnCommandExecuted for command " + TypeName(typeid(command)) + ". Ex:\n" + ExceptionText(error));
        },
        result, context);
    return true;
}

// Walks depth first in start order, so a command is reached through its direct parent. For A > B >
// C, C is handled under B, and its second entry, in A's list, is skipped.
void CommandService::RunChildrenListeners(VTCommand<>& parent) {
    auto found = _commandChildren.find(&parent);
    if (found == _commandChildren.end()) return;
    // Copied so that the loop stays valid if _commandChildren changes while listeners run.
    const std::vector<VTCommand<>*> children = found->second;
    for (VTCommand<>* child : children)
        if (RunListeners(*child, &parent)) RunChildrenListeners(*child);
}

void CommandService::QueueCommand(VTCommand<>& command, std::function<void()> executeAction) {
    _commandExecutionQueue.push_back(QueuedExecution{&command, std::move(executeAction)});
}

void CommandService::ExecuteNextQueueCommand() {
    if (_commandExecutionQueue.empty()) return;
    // Taken off the queue before it runs, so the action can queue more work and a failing one is
    // not run again.
    QueuedExecution next = std::move(_commandExecutionQueue.front());
    _commandExecutionQueue.pop_front();
    // Whoever asked for it has long returned: a failure is logged and the queue goes on.
    try {
        next.action();
    } catch (...) {
        ELog::LogError("[CommandService] Queued execution of " + TypeName(typeid(*next.command)) +
                       " failed: " + ExceptionText(std::current_exception()));
    }
}

void CommandService::DrainQueue() {
    if (_drainingQueue) return;  // the chain that drains runs the rest
    // A queued action may run a whole chain that ends in DrainQueue again. The flag makes that
    // inner call return, so the queue is worked through in order by one loop instead of by
    // recursion.
    _drainingQueue = true;
    struct DrainEnd {
        bool& flag;
        ~DrainEnd() { flag = false; }
    } drainEnd{_drainingQueue};
    while (!_commandExecutionQueue.empty()) ExecuteNextQueueCommand();
}

void CommandService::ClearChain() {
    _commandChildren.clear();
    _commandAncestorResults.clear();
    _commandDescendantResults.clear();
    _commandResults.clear();
    _commandListenersInvoked.clear();
}

}  // namespace parlor
