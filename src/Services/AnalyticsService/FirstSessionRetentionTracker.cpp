/*
 * Measures how long the player stays in a run that finds no stored first-session flag and reports
 * each checkpoint it passes. Initialize has to run before Tick: it reads and sets the flag, takes
 * the start times and turns tracking on. Tick compares the elapsed time with the checkpoints and
 * hands each newly passed one to SendRetentionEvent, which reports through the analytics service.
 * After the last checkpoint Tick turns tracking off.
 */
#include "Services/AnalyticsService/FirstSessionRetentionTracker.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "DevOps/BuildProperties.h"
#include "Schemas/GeneratedCode/SessionCheckpointReached.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Guid.h"
#include "engine/platform/DeviceProfile.h"

namespace parlor {

FirstSessionRetentionTracker::FirstSessionRetentionTracker(IAnalyticsService& analyticsService, IStorageService* storageService,
                                                           Clocks clocks)
    : _analyticsService(analyticsService), _storageService(storageService), _clocks(std::move(clocks)) {}

void FirstSessionRetentionTracker::Initialize() {
    // Without a storage service no flag can be found or kept, so such a run counts as a first one.
    if (_storageService && _storageService->HasKey(FirstSessionStartedKey)) {
        _isFirstSession = false;
        _isTracking = false;
        return;
    }
    _isFirstSession = true;
    _lastCheckpointMinutes = CheckpointMinutes.back();
    if (_storageService) {
        _storageService->Set<bool>(FirstSessionStartedKey, true);
        _storageService->Save();
    }
    // Elapsed time is measured on the since-start clock, so changing the device's date moves no
    // checkpoint; the UTC stamp is just reported.
    _sessionStartTime = _clocks.secondsSinceStart();
    _sessionStartTimestamp = _clocks.unixSecondsNow();
    _completedCheckpoints.clear();
    _isTracking = true;
}

void FirstSessionRetentionTracker::Tick() {
    if (!_isTracking) return;
    const double elapsed = _clocks.secondsSinceStart() - _sessionStartTime;
    // The cast drops the fraction: 299 s are 4 minutes, so the 5-minute checkpoint still waits;
    // 300 s reach it.
    const auto minutes = static_cast<std::int64_t>(elapsed / 60.0);
    for (std::int32_t checkpoint : CheckpointMinutes) {
        // After a long gap one tick may send several: at 11 minutes with none done, 5 and 10 both
        // go out.
        if (minutes < checkpoint || _completedCheckpoints.contains(checkpoint)) continue;
        SendRetentionEvent(checkpoint, static_cast<std::int64_t>(elapsed));
        _completedCheckpoints.insert(checkpoint);
    }
    if (_completedCheckpoints.contains(_lastCheckpointMinutes)) _isTracking = false;
}

void FirstSessionRetentionTracker::SendRetentionEvent(std::int32_t checkpointMinutes, std::int64_t actualDurationSeconds) {
    const Guid eventId = Guid::NewGuid();
    nlohmann::json fields = nlohmann::json::object();
    fields["session_start_ts"] = std::to_string(_sessionStartTimestamp);
    fields["checkpoint_ts"] = std::to_string(_clocks.unixSecondsNow());
    fields["actual_duration_sec"] = std::to_string(actualDurationSeconds);
    fields["platform"] = engine::DeviceProfile::Current().machine.platform;
    fields["app_version"] = BuildProperties::ApplicationVersion();
    fields["event_id"] = eventId.ToString('D');
    _analyticsService.TrackCustomEvent("first_session_retention:" + std::to_string(checkpointMinutes) + "min",
                                       static_cast<float>(checkpointMinutes), fields);
    _analyticsService.TrackEvent(SessionCheckpointReached(checkpointMinutes, actualDurationSeconds), eventId);
}

}  // namespace parlor
