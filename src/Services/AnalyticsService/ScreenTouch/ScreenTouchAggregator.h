#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace parlor {

// The open screen and popup visits, a stack whose top takes the taps, with each visit's
// accepted taps: at most a cap of them, and a tap too near the last accepted one in both time
// and distance counts for nothing.
class ScreenTouchAggregator {
public:
    struct TapSample {
        engine::Vector2 Position;  // screen pixels
        std::int64_t UnixMs = 0;
    };
    struct Visit {
        std::string ScreenId;
        // The game state's member name when the visit began.
        std::string GameState;
        bool IsOverlaySurface = false;  // a popup
        std::vector<TapSample> Taps;
        engine::Vector2 LastTap;
        // Milliseconds since the application started, of the last accepted tap.
        double LastTapMs = 0;
        // Since the visit began or was last flushed.
        bool HasAccepted = false;
    };

    bool HasActiveScreen() const { return !_visits.empty(); }
    bool IsTopVisitOverlay() const { return !_visits.empty() && _visits.back().IsOverlaySurface; }
    // The cap is at least 1 and the debounce window at least 0.
    void Configure(std::int32_t maxTapsPerVisit, std::int32_t debounceMs, float debouncePx);
    // Opens a fresh visit on top; the open visit of the same id it replaced, if any.
    std::optional<Visit> PushScreen(const std::string& screenId, const std::string& gameState, bool isOverlaySurface);
    // The topmost visit of that id, taken off wherever it lies; none when none is open.
    std::optional<Visit> PopScreen(const std::string& screenId);
    // A tap on the top visit; whether it was kept.
    bool TryAppendTap(engine::Vector2 position, double nowMs, std::int64_t unixMs);
    // Hands every visit holding taps to `emit`, bottom to top, and empties it; the visits stay open.
    void FlushActive(const std::function<void(const Visit&)>& emit);

    std::int32_t MaxTapsPerVisit() const { return _maxTapsPerVisit; }

private:
    std::vector<Visit> _visits;
    std::int32_t _maxTapsPerVisit = 50;
    double _debounceMs = 50;
    double _debouncePxSqr = 25;
};

}  // namespace parlor
