/*
 * Maps each scene status to its enumerator's spelling; a value cast from outside the enumeration,
 * say 7, falls past the switch to an empty view.
 */
#include "Services/SceneLifecycleService/SceneStatus.h"

namespace parlor {

std::string_view EnumName(SceneStatus status) {
    switch (status) {
        case SceneStatus::NotLoaded: return "NotLoaded";
        case SceneStatus::Loading: return "Loading";
        case SceneStatus::PreWarmed: return "PreWarmed";
        case SceneStatus::Active: return "Active";
        case SceneStatus::Standby: return "Standby";
    }
    return {};
}

}  // namespace parlor
