#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Utilities/TypeName.h"

namespace parlor {

// Thrown by Execute when the command refuses: "TypeName: reason", or the reason alone without a
// command.
class CommandCantExecuteException : public std::runtime_error {
public:
    explicit CommandCantExecuteException(const std::string& reasonMessage)
        : std::runtime_error(reasonMessage), _reasonMessage(reasonMessage) {}
    template <class TCommand>
    CommandCantExecuteException(const std::string& reasonMessage, const TCommand* command)
        : std::runtime_error(command ? TypeName(typeid(*command)) + ": " + reasonMessage : reasonMessage),
          _reasonMessage(reasonMessage) {}

    const std::string& ReasonMessage() const { return _reasonMessage; }
    // The same text as what().
    std::string ToString() const { return what(); }

private:
    std::string _reasonMessage;
};

}  // namespace parlor
