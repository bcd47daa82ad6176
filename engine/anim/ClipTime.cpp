/*
 * Works out which events and ends a move from one play time to another passes, and calls back for
 * them during the call. A clip that does not loop is settled in one window; a looping one is cut
 * into passes, each reporting its events before its end.
 */
#include "engine/anim/ClipTime.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A step over more loops than this raises the events of the first ones only.
constexpr int kMaxLoopsPerStep = 64;
}

ClipTime::Result ClipTime::Advance(const std::vector<TimedEvent>& events, double duration, bool loop, double from,
                                   double to, bool fromStart, const std::function<void(const std::string&)>& onEvent,
                                   const std::function<void()>& onEnd) {
    // The lower bound is normally left out, so an event at 0.3 is raised by the step 0.2 to 0.3
    // and not again by 0.3 to 0.4. Events come in list order.
    auto raise = [&](double lower, double upper, bool includeLower) {
        if (!onEvent) return;
        for (const TimedEvent& e : events) {
            double t = e.time;
            bool above = includeLower ? t >= lower - kEpsilon : t > lower + kEpsilon;
            if (above && t <= upper + kEpsilon) onEvent(e.name);
        }
    };
    auto end = [&] {
        if (onEnd) onEnd();
    };
    Result result{std::max(to, from), 0};
    duration = std::max(duration, 0.0);
    if (!loop) {
        // Already at the end, so neither the events nor the end are reported again.
        if (from >= duration - kEpsilon && !fromStart) return {std::max(from, duration), 0};
        if (to >= duration - kEpsilon) {
            raise(from, duration, fromStart);
            end();
            return {duration, 1};
        }
        if (to > from || fromStart) raise(from, to, fromStart);
        return result;
    }
    if (duration <= 0) {
        // A looping clip without length: nothing but its start to report.
        if (fromStart) raise(0, 0, true);
        return result;
    }
    // With duration 1, going from 0.8 to 2.3 covers 0.8 to 1, 0 to 1 and 0 to 0.3, with two ends.
    double cycleStart = std::floor(from / duration + kEpsilon) * duration;
    double local = std::max(0.0, from - cycleStart);
    bool includeLower = fromStart;
    while (cycleStart + duration <= to + kEpsilon && result.ends < kMaxLoopsPerStep) {
        raise(local, duration, includeLower);
        end();
        ++result.ends;
        cycleStart += duration;
        local = 0;
        includeLower = true;
    }
    if (result.ends == kMaxLoopsPerStep) return result;
    // A step landing exactly on a loop boundary still raises the events at time 0 of the next
    // pass; the following step leaves them out.
    if (to - cycleStart > local + kEpsilon || includeLower) raise(local, to - cycleStart, includeLower);
    return result;
}

}  // namespace engine
