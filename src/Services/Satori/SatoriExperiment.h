#pragma once

#include <optional>
#include <string>

namespace parlor {

// One experiment the player takes part in, with the variant of its current phase (none when the
// phase has none).
struct SatoriExperiment {
    std::string Name;
    std::optional<std::string> PhaseVariantName;

    friend bool operator==(const SatoriExperiment&, const SatoriExperiment&) = default;
};

}  // namespace parlor
