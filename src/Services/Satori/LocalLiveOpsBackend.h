#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Services/RemoteConfigService/RemoteConfigFlag.h"
#include "Services/Satori/LiveOpsFault.h"
#include "Services/Satori/LiveOpsOperation.h"
#include "Services/Satori/LiveOpsSession.h"
#include "Services/Satori/SatoriEvent.h"
#include "Services/Satori/SatoriExperiment.h"
#include "Services/Satori/SatoriLiveEvent.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace engine {
class SqliteQueue;
}

namespace parlor {

class LiveOpsFixture;

// The live-operations back end, in process: it authenticates players, signs and checks session
// tokens, and answers flags, live events, experiments and properties from what it was given,
// deterministically. Answers come a frame later (or after the answer delay). A fault plan per
// operation makes the next attempts fail instead (error response, transport failure,
// cancellation, a late answer or none); offline, every attempt fails in transport. It counts
// every attempt that reaches it. Always held in a shared_ptr: running answers keep it alive.
class LocalLiveOpsBackend : public std::enable_shared_from_this<LocalLiveOpsBackend> {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Clock = std::function<TimePoint()>;
    using Properties = std::map<std::string, std::string>;

    static constexpr std::int32_t DefaultSessionLifetimeSec = 3600;
    static constexpr std::int32_t RefreshLifetimeSec = 30 * 86400;
    static constexpr const char* ReceivedTableName = "liveops_backend_received";

    static std::shared_ptr<LocalLiveOpsBackend> Create() { return std::shared_ptr<LocalLiveOpsBackend>(new LocalLiveOpsBackend()); }

    // Replaces flags, live events, daily live events, experiments, session lifetime, answer delay
    // and retry seed with the fixture's (its defaults where it has none) and plans its faults.
    void Load(const LiveOpsFixture& fixture);

    void SetClock(Clock clock) { _clock = std::move(clock); }
    TimePoint Now() const;
    void SetFlags(std::vector<RemoteConfigFlag> flags) { _flags = std::move(flags); }
    void SetLiveEvents(std::vector<SatoriLiveEvent> liveEvents) { _liveEvents = std::move(liveEvents); }
    // Published every day: each answer adds, after the set ones, a run of each value for the day
    // before, the day and the day after (UTC days of the clock, 00:00 to 24:00).
    void SetDailyLiveEvents(std::vector<std::string> values) { _dailyLiveEvents = std::move(values); }
    // None: the back end sends no experiment list.
    void SetExperiments(std::optional<std::vector<SatoriExperiment>> experiments) { _experiments = std::move(experiments); }
    void SetSessionLifetime(std::int32_t seconds) { _sessionLifetimeSec = seconds; }
    // Seconds before a good answer; none: it never answers.
    void SetAnswerDelay(std::optional<double> seconds) { _answerDelay = seconds; }
    // Seed of the clients' retry jitter.
    std::int32_t RetrySeed() const { return _retrySeed; }
    void SetRetrySeed(std::int32_t seed) { _retrySeed = seed; }

    // Appends to the operation's plan: each attempt takes the next fault, then it answers well.
    void PlanFaults(LiveOpsOperation operation, std::vector<LiveOpsFault> faults);
    // A fault every attempt of the operation meets after the plan is used up; none clears it.
    void SetStandingFault(LiveOpsOperation operation, std::optional<LiveOpsFault> fault);
    void SetOffline(bool offline) { _offline = offline; }
    // The next authentications are answered for this identity instead of the one asked for.
    void AnswerAuthenticationAs(std::optional<std::string> identityId) { _answerAs = std::move(identityId); }

    // Attempts of the operation that reached the back end, failed ones included.
    int Requests(LiveOpsOperation operation) const;
    int TotalRequests() const;
    // The identities authenticated, in order.
    const std::vector<std::string>& AuthenticatedIds() const { return _authenticatedIds; }
    const std::vector<Properties>& DefaultPropertiesSeen() const { return _defaultPropertiesSeen; }
    // Custom properties accepted for the identity.
    Properties UserProperties(const std::string& identityId) const;
    const std::vector<SatoriEvent>& ReceivedEvents() const { return _receivedEvents; }
    // Keeps every event received from now on in a table of its own ("liveops_backend_received")
    // of this database file too, committed before the answer goes out, so what reached the back
    // end survives the process.
    void RecordReceivedIn(const std::filesystem::path& file, std::function<void(const std::string&, const std::string&)> onError = {});
    // The events that table holds, oldest first (the ones of earlier runs too); empty without one.
    std::vector<SatoriEvent> StoredReceivedEvents() const;
    // Called with each batch received, once it is recorded and before it is answered.
    void OnReceived(std::function<void(const std::vector<SatoriEvent>&)> observer) { _onReceived = std::move(observer); }

    // Reads a session out of its tokens without a request; none when they are not this back
    // end's or do not belong together.
    std::optional<LiveOpsSession> Restore(const std::string& authToken, const std::string& refreshToken) const;

    // One attempt of each request; the token ends a wait for an answer that is late or never.
    engine::Task<LiveOpsSession> Authenticate(std::string id, Properties defaultProperties, engine::CancellationToken token);
    engine::Task<LiveOpsSession> Refresh(LiveOpsSession session, engine::CancellationToken token);
    engine::Task<bool> Logout(LiveOpsSession session, engine::CancellationToken token);
    engine::Task<std::vector<RemoteConfigFlag>> GetFlags(LiveOpsSession session, engine::CancellationToken token);
    engine::Task<std::vector<SatoriLiveEvent>> GetLiveEvents(LiveOpsSession session, std::string startTimeSec, std::string endTimeSec,
                                                             engine::CancellationToken token);
    engine::Task<bool> SendEvents(LiveOpsSession session, std::vector<SatoriEvent> events, engine::CancellationToken token);
    engine::Task<bool> UpdateProperties(LiveOpsSession session, Properties customProperties, engine::CancellationToken token);
    engine::Task<std::optional<std::vector<SatoriExperiment>>> GetExperiments(LiveOpsSession session, engine::CancellationToken token);

private:
    LocalLiveOpsBackend() = default;

    struct TokenClaims {
        std::string identityId;
        std::string sessionId;
        std::int64_t expiresAtSec = 0;
        bool refresh = false;
    };

    // The planned fault this attempt meets, if any; counts the attempt.
    std::optional<LiveOpsFault> TakePlannedFault(LiveOpsOperation operation);
    std::optional<LiveOpsFault> StandingFault(LiveOpsOperation operation) const;
    static engine::Task<void> Meet(LiveOpsFault fault, LiveOpsOperation operation, engine::CancellationToken token);
    // Waits as the fault or the answer delay says, or throws the fault's failure.
    static engine::Task<void> Answering(std::shared_ptr<LocalLiveOpsBackend> self, LiveOpsOperation operation, engine::CancellationToken token);
    LiveOpsSession Issue(const std::string& identityId);
    std::string Sign(const TokenClaims& claims) const;
    std::optional<TokenClaims> Read(const std::string& token) const;
    // The identity of a valid, unexpired, not logged-out auth token; throws an error answer otherwise.
    std::string Authorize(const LiveOpsSession& session) const;
    std::vector<SatoriLiveEvent> LiveEventsNow() const;

    Clock _clock;
    std::vector<RemoteConfigFlag> _flags;
    std::vector<SatoriLiveEvent> _liveEvents;
    std::vector<std::string> _dailyLiveEvents;
    std::optional<std::vector<SatoriExperiment>> _experiments = std::vector<SatoriExperiment>{};
    std::int32_t _sessionLifetimeSec = DefaultSessionLifetimeSec;
    std::optional<double> _answerDelay = 0.0;
    std::int32_t _retrySeed = 1;
    std::map<LiveOpsOperation, std::deque<LiveOpsFault>> _plannedFaults;
    std::map<LiveOpsOperation, LiveOpsFault> _standingFaults;
    bool _offline = false;
    std::optional<std::string> _answerAs;

    std::map<LiveOpsOperation, int> _requests;
    std::vector<std::string> _authenticatedIds;
    std::vector<Properties> _defaultPropertiesSeen;
    std::map<std::string, Properties> _userProperties;
    std::vector<SatoriEvent> _receivedEvents;
    std::shared_ptr<engine::SqliteQueue> _receivedStore;
    std::function<void(const std::vector<SatoriEvent>&)> _onReceived;
    std::set<std::string> _loggedOut;
};

}  // namespace parlor
