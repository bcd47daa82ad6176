#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Framework/Vantor/Commands/CommandCantExecuteException.h"
#include "Framework/Vantor/Commands/CommandEvent.h"
#include "Framework/Vantor/Commands/CommandParams.h"
#include "Framework/Vantor/Commands/IVTCommandStatus.h"
#include "Vantor/VTTimestamp.h"
#include "engine/core/Signal.h"

namespace parlor {

class CommandService;
class ContextBase;
class IAnalyticsService;
class ICrashlyticsService;
class IDateService;
class IModelContainerService;
class VTModelContainer;
struct CommandContext;

// VTCommand<> is the base of every command; VTCommand<Params, Status, Result> is what a command
// derives from. Status and Result may be left out:
//
//   struct GrantCoinsCommandParams { int Amount = 0; PARLOR_COMMAND_PARAMS(GrantCoinsCommandParams, Amount) };
//   class GrantCoinsCommand final : public VTCommand<GrantCoinsCommandParams> {
//   public:
//       using VTCommand::VTCommand;
//       void UpdateContainers() override { ... }
//   protected:
//       bool CanExecuteInternal(const Params& params, Status& status) override;
//       void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
//   };
//   PARLOR_COMMAND_EXTENSIONS(GrantCoinsCommand)   // from VTCommandExtensions.h
template <class TParams = void, class TStatus = void, class TResult = void>
class VTCommand;

template <>
class VTCommand<void, void, void> {
public:
    // The parameter record of a command without arguments.
    struct Params {
        PARLOR_COMMAND_PARAMS(Params)
    };
    // A command's own status derives from this and adds what its check finds out.
    struct Status : IVTCommandStatus {
        std::string ReasonMessage;
        VTTimestamp::DateTime ExecutionTime{};
        // When set, the cached evaluation is valid only before this instant.
        std::optional<VTTimestamp> ExpireTime;
        const std::string& GetReasonMessage() const override { return ReasonMessage; }
    };
    // What listeners receive; a command's own result derives from VTCommandResult.
    struct Result {
        virtual ~Result() = default;
    };
    using ResultListener = std::function<void(const Result&, const CommandContext&)>;

    virtual ~VTCommand() = default;
    VTCommand(const VTCommand&) = delete;
    VTCommand& operator=(const VTCommand&) = delete;

    // After every fresh evaluation of the status.
    engine::Signal<> StatusChanged;
    // After the one-shot listener given to Execute has run.
    CommandEvent<VTCommand, const Result&, const CommandContext&> Executed;

    // Resolves the command service, the crash reporter, the game clock, analytics and, when there
    // is one, the model-container service. A command that overrides it calls the base, resolves
    // its own collaborators, then UpdateContainers().
    virtual void Init(ContextBase& context);
    virtual bool CanExecute() = 0;
    virtual bool CanExecute(std::shared_ptr<const IVTCommandStatus>& status) = 0;
    virtual std::size_t GetParameterHashCode() const = 0;
    // Fetches the model containers the command works on; after Init and whenever a container is
    // set or destroyed.
    virtual void UpdateContainers() = 0;
    virtual void Execute() = 0;
    // The same concrete class with an equal parameter record.
    virtual bool HasSameParameters(const VTCommand& other) const = 0;

    [[nodiscard]] engine::Connection Subscribe(std::function<void()> onChanged) {
        return StatusChanged.Connect(std::move(onChanged));
    }

protected:
    VTCommand() = default;

    // The machinery of the generic form, kept here so that it is compiled once.
    VTTimestamp::DateTime StatusClockNow() const;
    bool IsCachedStatusValid(VTTimestamp::DateTime now, bool forceCheck, const Status* cached) const;
    void MarkEvaluated();
    void LogCanExecuteError(const std::exception_ptr& error) const;
    bool IsInListenerPhase() const;
    void QueueExecution(std::function<void()> action);
    // `listener` runs once, at the first command of this class in the next listener phase, then
    // Executed is raised.
    std::uint64_t RegisterOneShotListener(ResultListener listener);
    // Start, ExecuteInternal, executed; an exception unwinds the chain's state and is rethrown.
    void RunExecution(std::uint64_t oneShotListener, std::shared_ptr<const Result> result,
                      const std::function<void()>& executeInternal);
    // Hands a new container to the model-container service, or drops one: the commands that start
    // and end a level keep its container this way. std::logic_error without that service.
    void CreateContainer(std::shared_ptr<VTModelContainer> container);
    void DestroyContainer(std::type_index containerType);

    CommandService* _commandService = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
    IDateService* _dateService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    IModelContainerService* _containerService = nullptr;

private:
    void RequireInit() const;
    IModelContainerService& RequireContainerService() const;

    int _lastCheckedCommandGeneration = 0;
};

// The result of a command: its parameters, the status it ran with, and what a derived result adds.
template <class TParams, class TStatus = VTCommand<>::Status>
struct VTCommandResult : VTCommand<>::Result {
    TParams Params{};
    TStatus Status{};
};

template <class TParams, class TStatus, class TResult>
class VTCommand : public VTCommand<> {
public:
    using Params = TParams;
    using Status = std::conditional_t<std::is_void_v<TStatus>, VTCommand<>::Status, TStatus>;
    using Result = std::conditional_t<std::is_void_v<TResult>, VTCommandResult<Params, Status>, TResult>;
    // The one-shot listener of one execution.
    using CommandExecuteHandler = std::function<void(const Result&, const CommandContext&)>;

    static_assert(std::is_base_of_v<VTCommand<>::Status, Status>, "a command's Status derives from VTCommand<>::Status");
    static_assert(std::is_base_of_v<VTCommandResult<Params, Status>, Result>,
                  "a command's Result derives from VTCommandResult<Params, Status>");

    explicit VTCommand(Params parameters) : _parameters(std::move(parameters)) {}

    const Params& Parameters() const { return _parameters; }
    std::size_t GetParameterHashCode() const override { return _parameters.Hash(); }
    bool HasSameParameters(const VTCommand<>& other) const override {
        return typeid(other) == typeid(*this) && static_cast<const VTCommand&>(other)._parameters == _parameters;
    }

    bool CanExecute() override {
        std::shared_ptr<const Status> status;
        return CanExecute(status, false);
    }
    bool CanExecute(std::shared_ptr<const IVTCommandStatus>& status) override {
        std::shared_ptr<const Status> typed;
        bool accepted = CanExecute(typed, false);
        status = std::move(typed);
        return accepted;
    }
    // Evaluated at most once per command generation, unless forced or past the status's
    // ExpireTime; a refusal is cached as well as an acceptance.
    bool CanExecute(std::shared_ptr<const Status>& status, bool forceCheck) {
        const VTTimestamp::DateTime now = StatusClockNow();
        if (!IsCachedStatusValid(now, forceCheck, _cachedStatus.get())) {
            auto fresh = std::make_shared<Status>();
            fresh->ExecutionTime = now;
            bool accepted = false;
            try {
                accepted = CanExecuteInternal(_parameters, *fresh);
            } catch (...) {
                LogCanExecuteError(std::current_exception());
                accepted = false;
            }
            _cachedStatus = std::move(fresh);
            _cachedAccepted = accepted;
            MarkEvaluated();
            StatusChanged.Emit();
        }
        status = _cachedStatus;
        return _cachedAccepted;
    }
    std::shared_ptr<const Status> GetStatus() {
        std::shared_ptr<const Status> status;
        CanExecute(status, false);
        return status;
    }

    void Execute() override { Execute(CommandExecuteHandler{}); }
    // Throws CommandCantExecuteException when the command refuses. During a listener phase the
    // call is queued and runs, checked then, as a new chain after that phase and its save.
    void Execute(CommandExecuteHandler listener) {
        if (IsInListenerPhase()) {
            QueueExecution([this, listener = std::move(listener)] { Execute(listener); });
            return;
        }
        std::shared_ptr<const Status> status;
        if (!CanExecute(status, false)) throw CommandCantExecuteException(status->ReasonMessage, this);
        auto result = std::make_shared<Result>();
        result->Params = _parameters;
        result->Status = *status;
        std::uint64_t oneShot = 0;
        if (listener) {
            oneShot = RegisterOneShotListener([listener = std::move(listener), result](const VTCommand<>::Result&,
                                                                                       const CommandContext& context) {
                listener(*result, context);
            });
        }
        RunExecution(oneShot, result, [&] { ExecuteInternal(_parameters, result->Status, *result); });
    }

protected:
    // The decision: writes the refusal reason into status.ReasonMessage; never changes models.
    virtual bool CanExecuteInternal(const Params& params, Status& status) = 0;
    // The effect: changes the model containers and fills the result; commands executed from here
    // become this command's children.
    virtual void ExecuteInternal(const Params& params, const Status& status, Result& result) = 0;

private:
    const Params _parameters;
    std::shared_ptr<const Status> _cachedStatus;
    bool _cachedAccepted = false;
};

}  // namespace parlor
