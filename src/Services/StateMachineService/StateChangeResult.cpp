/*
 * Maps each state change outcome to its enumerator's spelling; a value outside the four falls past
 * the switch and gives an empty view.
 */
#include "Services/StateMachineService/StateChangeResult.h"

namespace parlor {

std::string_view StateChangeResultName(StateChangeResult result) {
    switch (result) {
        case StateChangeResult::Done: return "Done";
        case StateChangeResult::Dropped: return "Dropped";
        case StateChangeResult::NotRegistered: return "NotRegistered";
        case StateChangeResult::Failed: return "Failed";
    }
    return {};
}

}  // namespace parlor
