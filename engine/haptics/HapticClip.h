#pragma once

#include <string>

namespace engine {

// A designed vibration pattern, played by devices with advanced haptics; known by its name.
struct HapticClip {
    std::string Name;
    bool operator==(const HapticClip&) const = default;
};

}  // namespace engine
