#pragma once

#include <functional>
#include <string>

#include "Schemas/Runtime/RecordError.h"

namespace parlor::test {

// What a record's write gives: its JSON text, or the message of the check that refused it.
inline std::string WriteOrError(const std::function<std::string()>& write) {
    try {
        return write();
    } catch (const schemas::RecordError& error) {
        return error.what();
    }
}

}  // namespace parlor::test
