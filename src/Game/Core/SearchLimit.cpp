/*
 * Maps a search limit to fixed text; the views point at string literals, so they stay valid for
 * the whole run.
 */
#include "Game/Core/SearchLimit.h"

namespace parlor {

std::string_view SearchLimitName(SearchLimit limit) {
    switch (limit) {
        case SearchLimit::None: return "";
        case SearchLimit::StateBudget: return "board budget";
        case SearchLimit::MaxDepth: return "depth limit";
        case SearchLimit::MemoryBudget: return "memory limit";
        case SearchLimit::Stopped: return "stopped";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "";
}

}  // namespace parlor
