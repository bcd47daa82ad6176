#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>

namespace parlor {

class IAnalyticsService;
class IStorageService;

// Reports how long the player stays in the very first run: 5, 10, 30 and 60 minutes after
// tracking began, each as a custom event and its typed twin. Later runs report nothing.
class FirstSessionRetentionTracker final {
public:
    static constexpr const char* FirstSessionStartedKey = "FirstSessionRetention_Started";
    static constexpr std::array<std::int32_t, 4> CheckpointMinutes{5, 10, 30, 60};

    struct Clocks {
        std::function<double()> secondsSinceStart;  // real time since the application started
        std::function<std::int64_t()> unixSecondsNow;  // the device's UTC clock
    };

    FirstSessionRetentionTracker(IAnalyticsService& analyticsService, IStorageService* storageService, Clocks clocks);

    // Decides whether this run is the first one; the flag is saved before any checkpoint, so a
    // run that dies early is still not followed by a second "first" one.
    void Initialize();
    void Tick();
    void SendRetentionEvent(std::int32_t checkpointMinutes, std::int64_t actualDurationSeconds);

    bool IsFirstSession() const { return _isFirstSession; }
    bool IsTracking() const { return _isTracking; }

private:
    IAnalyticsService& _analyticsService;
    IStorageService* _storageService;
    Clocks _clocks;
    bool _isFirstSession = false;
    bool _isTracking = false;
    double _sessionStartTime = 0.0;
    std::int64_t _sessionStartTimestamp = 0;
    std::set<std::int32_t> _completedCheckpoints;
    std::int32_t _lastCheckpointMinutes = CheckpointMinutes.back();
};

}  // namespace parlor
