#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Services/CommandService/CommandContext.h"

// The companions of a liquid-sort command X: XExtensions (the framework's GetX, ExecuteX and
// RegisterX, the last also for a listener object), the delegate type XResultDelegate and the
// listener interface IXListener with its one operation OnX.
//   PARLOR_LIQUIDSORT_COMMAND_COMPANION(MoveBottleItemCommand)
#define PARLOR_LIQUIDSORT_COMMAND_COMPANION(Command)                                                               \
    using Command##ResultDelegate = ::parlor::VTCommandExtensions<Command>::ResultDelegate;                        \
    class I##Command##Listener {                                                                                   \
    public:                                                                                                        \
        virtual ~I##Command##Listener() = default;                                                                 \
        virtual void On##Command(const Command::Result& result, const ::parlor::CommandContext& context) = 0;     \
    };                                                                                                             \
    namespace companion {                                                                                          \
    PARLOR_COMMAND_EXTENSIONS(Command)                                                                             \
    }                                                                                                              \
    struct Command##Extensions : companion::Command##Extensions {                                                  \
        using companion::Command##Extensions::Register##Command;                                                   \
        /* The listener must outlive its registration. */                                                         \
        static ::parlor::CommandService::ListenerId Register##Command(::parlor::CommandService& service,           \
                                                                      I##Command##Listener& listener) {            \
            return Register##Command(service, [&listener](const Command::Result& result,                           \
                                                          const ::parlor::CommandContext& context) {               \
                listener.On##Command(result, context);                                                             \
            });                                                                                                    \
        }                                                                                                          \
    };
