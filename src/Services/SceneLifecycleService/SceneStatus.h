#pragma once

#include <cstdint>
#include <string_view>

namespace parlor {

// Where a scene loaded through the scene lifecycle service stands.
enum class SceneStatus : std::int32_t {
    NotLoaded = 0,
    Loading = 1,
    PreWarmed = 2,  // loaded and hidden; its context not initialised
    Active = 3,     // shown; its context initialised
    Standby = 4,    // loaded and hidden again; its context disposed
};

std::string_view EnumName(SceneStatus status);

}  // namespace parlor
