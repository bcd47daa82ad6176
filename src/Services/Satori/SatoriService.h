#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/RemoteConfigService/RemoteConfigsData.h"
#include "engine/async/Task.h"

namespace parlor {

class IDateService;
class IStorageService;

// One live event of the back end as the schedule reads it: its value (a JSON payload naming the
// personal-event config under "config_uuid") and its active window as Unix seconds in decimal
// text.
struct SatoriLiveEvent {
    std::string Value;
    std::string ActiveStartTimeSec;
    std::string ActiveEndTimeSec;
};

// Stand-in for the live-operations client until its back end exists. Connect opens a session
// whose player id is minted once per data directory and kept under PlayerIdHelper::PlayerIdKey; the
// flags, experiments and live events it answers are the ones set on it (none by default), after
// the simulated delay. Without a session, experiments are empty and live events none.
class SatoriService final : public VTService<> {
public:
    SatoriService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    // Opens the session; returns at once.
    void Connect();
    bool IsConnected() const { return _isConnected; }
    engine::Task<std::map<std::string, std::string>> GetUserExperimentsAsync();
    // This run's feature flags.
    engine::Task<RemoteConfigsData> FetchFlagsAsync();
    // The player's live events; none without a session.
    engine::Task<std::optional<std::vector<SatoriLiveEvent>>> GetLiveEventsAsync();

    // The stored player id; none before the first session.
    std::optional<std::string> GetPlayerId() const;
    // Sets custom user properties of the player; false without a session or when the back end
    // refuses. The stand-in keeps what it accepted.
    engine::Task<bool> UpdateUserPropertiesAsync(std::map<std::string, std::string> properties, bool recompute);
    const std::map<std::string, std::string>& UserProperties() const { return _userProperties; }
    // Requests made while connected.
    int UserPropertyRequestCount() const { return _userPropertyRequests; }
    void SetUserPropertiesAccepted(bool accepted) { _acceptUserProperties = accepted; }

    void SetFlags(RemoteConfigsData flags) { _flags = std::move(flags); }
    void SetExperiments(std::map<std::string, std::string> experiments) { _experiments = std::move(experiments); }
    void SetLiveEvents(std::vector<SatoriLiveEvent> liveEvents) { _liveEvents = std::move(liveEvents); }
    // Events published every day: each answer adds, after the set ones, a run of each value for
    // the day before, the day and the day after (UTC days of the game clock, 00:00 to 24:00), so
    // that whatever the player's offset one of them is running.
    void SetDailyLiveEvents(std::vector<std::string> values) { _dailyLiveEvents = std::move(values); }
    // None: the back end never answers.
    void SetAnswerDelay(std::optional<double> seconds) { _answerDelay = seconds; }

private:
    IStorageService* _storageService = nullptr;
    IDateService* _dateService = nullptr;
    bool _isConnected = false;
    RemoteConfigsData _flags{std::vector<RemoteConfigFlag>{}};
    std::map<std::string, std::string> _experiments;
    std::vector<SatoriLiveEvent> _liveEvents;
    std::vector<std::string> _dailyLiveEvents;
    std::optional<double> _answerDelay = 0.0;
    std::map<std::string, std::string> _userProperties;
    int _userPropertyRequests = 0;
    bool _acceptUserProperties = true;
};

}  // namespace parlor
