#pragma once

#include <string_view>

namespace parlor {

// What became of a requested state change.
enum class StateChangeResult {
    Done,           // the old state was exited and the new one entered
    Dropped,        // another transition was running; nothing changed
    NotRegistered,  // no state is registered for the requested type; nothing changed
    Failed,         // Exit or Enter threw; logged
};

std::string_view StateChangeResultName(StateChangeResult result);

}  // namespace parlor
