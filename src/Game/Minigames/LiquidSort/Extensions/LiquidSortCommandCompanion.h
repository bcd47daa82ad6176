#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Services/CommandService/CommandContext.h"

// The companions of a liquid-sort command X: XExtensions (GetX, ExecuteX, RegisterX, also for a
// listener object), the delegate type XResultDelegate and the listener interface IXListener
// with its one operation OnX.
//   PARLOR_LIQUIDSORT_COMMAND_COMPANION(MoveBottleItemCommand)
#define PARLOR_LIQUIDSORT_COMMAND_COMPANION(Command)                                                              \
    using Command##ResultDelegate = ::parlor::VTCommandExtensions<Command>::ResultDelegate;                       \
    class I##Command##Listener {                                                                                  \
    public:                                                                                                       \
        virtual ~I##Command##Listener() = default;                                                                \
        virtual void On##Command(const Command::Result& result, const ::parlor::CommandContext& context) = 0;    \
    };                                                                                                            \
    struct Command##Extensions {                                                                                  \
        using Command##ResultDelegate = ::parlor::VTCommandExtensions<Command>::ResultDelegate;                   \
        template <class... Args>                                                                                  \
        static Command& Get##Command(::parlor::CommandService& service, Args&&... args) {                         \
            return ::parlor::VTCommandExtensions<Command>::Get(service, std::forward<Args>(args)...);             \
        }                                                                                                         \
        template <class... Args>                                                                                  \
        static void Execute##Command(::parlor::CommandService& service, Args&&... args) {                         \
            ::parlor::VTCommandExtensions<Command>::Execute(service, std::forward<Args>(args)...);                \
        }                                                                                                         \
        static ::parlor::CommandService::ListenerId Register##Command(::parlor::CommandService& service,          \
                                                                      Command##ResultDelegate listener) {         \
            return ::parlor::VTCommandExtensions<Command>::Register(service, std::move(listener));                \
        }                                                                                                         \
        /* The listener must outlive its registration. */                                                        \
        static ::parlor::CommandService::ListenerId Register##Command(::parlor::CommandService& service,          \
                                                                      I##Command##Listener& listener) {           \
            return Register##Command(service, [&listener](const Command::Result& result,                          \
                                                          const ::parlor::CommandContext& context) {              \
                listener.On##Command(result, context);                                                            \
            });                                                                                                   \
        }                                                                                                         \
    };
