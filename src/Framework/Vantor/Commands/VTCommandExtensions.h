/*
 * Turns a plain argument list into a parameter record, finds or creates the one command for it,
 * and executes that command or listens to its class. Execute decides at compile time whether the
 * last argument is a listener, splits it off if so, and passes the rest to Get. Commands are
 * looked up by parameter value, so calls with equal arguments share one instance and its cached
 * status.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Services/CommandService/CommandContext.h"
#include "Services/CommandService/CommandService.h"

namespace parlor {

// The get, execute and register operations every command's companion class offers. Arguments
// after the service are the command's parameter fields in declaration order; Execute takes its
// one-shot listener as the last argument.
template <class TCommand>
struct VTCommandExtensions {
    using Params = typename TCommand::Params;
    using Result = typename TCommand::Result;
    using ResultDelegate = std::function<void(const Result&, const CommandContext&)>;

    // The cached command for these parameters; made, added and initialised on first use.
    template <class... Args>
    static TCommand& Get(CommandService& service, Args&&... args) {
        // Brace initialisation fills the fields in order and refuses narrowing: 50 becomes an
        // Amount of 50, while a double variable for an int field does not compile. For a plain
        // record, trailing fields without an argument keep their defaults.
        Params parameters{std::forward<Args>(args)...};
        if (TCommand* found = service.TryGetCommand<TCommand>(parameters)) return *found;
        auto command = std::make_shared<TCommand>(std::move(parameters));
        // Taken before the move below, which leaves the local pointer empty. The returned
        // reference relies on the service keeping the command alive.
        TCommand& added = *command;
        service.AddCommand(std::move(command));
        return added;
    }

    // Get, then Execute; a refusing command throws CommandCantExecuteException.
    template <class... Args>
    static void Execute(CommandService& service, Args&&... args) {
        // Has to be if constexpr: with no arguments the index sequence in the first branch would
        // have a length of 0 - 1, so that branch must not be instantiated.
        if constexpr (EndsWithListener<Args...>()) {
            // Holds references to the caller's arguments rather than copies, so the tuple must not
            // outlive this call.
            auto all = std::forward_as_tuple(std::forward<Args>(args)...);
            ExecuteWithListener(service, all, std::make_index_sequence<sizeof...(Args) - 1>{});
        } else {
            Get(service, std::forward<Args>(args)...).Execute();
        }
    }

    // Hears every later execution of exactly this command class.
    static CommandService::ListenerId Register(CommandService& service, ResultDelegate listener) {
        return service.RegisterCommand(
            typeid(TCommand),
            [listener = std::move(listener)](const VTCommand<>::Result& result, const CommandContext& context) {
                // The cast is unchecked. It holds because registration uses TCommand's own type
                // and the typed Execute creates its result as TCommand::Result.
                listener(static_cast<const Result&>(result), context);  // registered for exactly TCommand
            },
            false);
    }

private:
    // Tests whether the last argument can be called with the result and the context. For (50,
    // lambda) with a matching lambda it is true; for (50) it is false, since an int is not
    // callable. A nullptr is not callable either and so counts as a parameter. The empty list is
    // handled apart because it has no last element.
    template <class... Args>
    static constexpr bool EndsWithListener() {
        if constexpr (sizeof...(Args) == 0) {
            return false;
        } else {
            using Last = std::tuple_element_t<sizeof...(Args) - 1, std::tuple<std::decay_t<Args>...>>;
            return std::is_invocable_v<Last&, const Result&, const CommandContext&>;
        }
    }

    template <class Tuple, std::size_t... I>
    static void ExecuteWithListener(CommandService& service, Tuple& all, std::index_sequence<I...>) {
        TCommand& command = Get(service, std::forward<std::tuple_element_t<I, Tuple>>(std::get<I>(all))...);
        // The listener is read as an lvalue and therefore copied into the handler; the caller's
        // own object stays intact.
        command.Execute(typename TCommand::CommandExecuteHandler(std::get<sizeof...(I)>(all)));
    }
};

}  // namespace parlor

// The companion class of a command, named after it with the suffix Extensions:
//   PARLOR_COMMAND_EXTENSIONS(GrantCoinsCommand)
//   GrantCoinsCommandExtensions::ExecuteGrantCoinsCommand(commandService, 50);
#define PARLOR_COMMAND_EXTENSIONS(Command)                                                                          \
    struct Command##Extensions {                                                                                    \
        using Command##ResultDelegate = ::parlor::VTCommandExtensions<Command>::ResultDelegate;                     \
        template <class... Args>                                                                                    \
        static Command& Get##Command(::parlor::CommandService& service, Args&&... args) {                           \
            return ::parlor::VTCommandExtensions<Command>::Get(service, std::forward<Args>(args)...);               \
        }                                                                                                           \
        template <class... Args>                                                                                    \
        static void Execute##Command(::parlor::CommandService& service, Args&&... args) {                           \
            ::parlor::VTCommandExtensions<Command>::Execute(service, std::forward<Args>(args)...);                  \
        }                                                                                                           \
        static ::parlor::CommandService::ListenerId Register##Command(::parlor::CommandService& service,            \
                                                                      Command##ResultDelegate listener) {           \
            return ::parlor::VTCommandExtensions<Command>::Register(service, std::move(listener));                  \
        }                                                                                                           \
    };
