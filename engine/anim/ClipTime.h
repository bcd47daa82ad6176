#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A named moment of a clip, in seconds from its start.
struct TimedEvent {
    float time = 0;
    std::string name;
};

// Moves a clip's play time forward and reports what it passed: the events whose time it reached
// (those at the start too when `fromStart`) and each end it reached (every loop of a looping
// clip; once for one that does not loop, whose time then stays at its end). Frame times add up
// with rounding, so a time counts as reached within a microsecond.
class ClipTime {
public:
    static constexpr double kEpsilon = 1e-6;

    struct Result {
        double time = 0;  // the new play time (a looping clip keeps counting whole loops)
        int ends = 0;     // ends reached by this step
    };

    static Result Advance(const std::vector<TimedEvent>& events, double duration, bool loop, double from, double to,
                          bool fromStart, const std::function<void(const std::string&)>& onEvent,
                          const std::function<void()>& onEnd);
};

}  // namespace engine
