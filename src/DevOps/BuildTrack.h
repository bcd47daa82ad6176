#pragma once

#include <cstdint>

namespace parlor {

// The release track of a build.
enum class BuildTrack : std::int32_t { Dev = 0, Main = 1, Candidate = 2, Live = 3, Payment = 4 };

}  // namespace parlor
