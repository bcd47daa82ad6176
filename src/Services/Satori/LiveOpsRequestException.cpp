/*
 * Turns a failure kind into its fixed text; a value outside the enumerators falls past the switch
 * to "Unknown".
 */
#include "Services/Satori/LiveOpsRequestException.h"

namespace parlor {

const char* LiveOpsRequestException::KindName(Kind kind) {
    switch (kind) {
        case Kind::ErrorResponse: return "ErrorResponse";
        case Kind::Transport: return "Transport";
        case Kind::Canceled: return "Canceled";
        case Kind::TimedOut: return "TimedOut";
    }
    return "Unknown";
}

}  // namespace parlor
