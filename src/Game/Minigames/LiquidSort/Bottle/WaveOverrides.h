#pragma once

#include <optional>

namespace parlor::liquidsort {

// Temporary values for a bottle's wave; an empty one leaves its value as it is.
struct WaveOverrides {
    std::optional<float> MaxAmplitude;
    std::optional<float> WaveAmplitudeRatio;
};

}  // namespace parlor::liquidsort
