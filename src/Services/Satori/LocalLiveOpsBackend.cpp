/*
 * Answers live-operations requests from memory. Each request coroutine first awaits Answering,
 * which counts the attempt and plays out a fault or delay, and only then checks its input and
 * touches the stored data. Sessions live in their signed tokens: Issue makes them through Sign,
 * Read verifies them, and the set of logged-out session ids is what the back end itself remembers
 * of them. The setters and Load change what later answers contain.
 */
#include "Services/Satori/LocalLiveOpsBackend.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Services/Satori/LiveOpsFixture.h"
#include "Services/Satori/LiveOpsRequestException.h"
#include "Services/Satori/SatoriEventRow.h"
#include "Utilities/Guid.h"
#include "Utilities/Sha256.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/SystemClock.h"
#include "engine/storage/SqliteQueue.h"

namespace parlor {

namespace {

constexpr const char* LocalTokenPrefix = "plb1.";
// The in-process back end's signing secret: tokens it did not issue do not read.
constexpr const char* LocalTokenSecret = "parlor-local-live-ops";

// Writes two lower-case digits a byte, high half first: '{' (0x7B) gives "7b". The loop variable
// is unsigned because a negative char would index outside the table.
std::string LocalTokenHex(const std::string& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex;
}

// Undoes LocalTokenHex: "7b" gives 7 * 16 + 11 = 123. An odd length or a character outside 0-9 and
// a-f gives none, upper case included, since LocalTokenHex does not write it. Empty text gives an
// empty string.
std::optional<std::string> LocalTokenBytes(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = value(hex[i]), low = value(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

// Hashes the secret, a separator and the payload, and keeps the first 32 hex digits. It covers the
// hex text rather than the decoded bytes, so Read can check a token before decoding it.
std::string LocalTokenSignature(std::string_view payloadHex) {
    Sha256 hasher;
    hasher.Update(LocalTokenSecret);
    hasher.Update("|");
    hasher.Update(payloadHex);
    return Sha256::ToHex(hasher.Finish()).substr(0, 32);
}

// Drops the fraction, 12.9 s giving 12, so that times compare in the whole seconds tokens carry.
std::int64_t LocalUnixSeconds(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// HTTP 401 with gRPC 16 (UNAUTHENTICATED). Every refused session gets this same answer, whether
// its token is unreadable, expired or logged out.
LiveOpsRequestException LocalUnauthenticated() {
    return LiveOpsRequestException(LiveOpsRequestException::Kind::ErrorResponse, "Unauthenticated: the session is not valid", 401, 16);
}

}  // namespace

// Leaves the clock, standing faults, offline state, request counts and everything received so far
// as they are.
void LocalLiveOpsBackend::Load(const LiveOpsFixture& fixture) {
    _flags = fixture.Flags;
    _liveEvents = fixture.LiveEvents;
    _dailyLiveEvents = fixture.DailyLiveEvents;
    _experiments = fixture.Experiments;
    _sessionLifetimeSec = fixture.SessionLifetimeSec.value_or(DefaultSessionLifetimeSec);
    // A missing delay means 0 here, an answer on the next frame, unlike none in SetAnswerDelay,
    // which means no answer at all.
    _answerDelay = fixture.AnswerDelaySec.value_or(0.0);
    _retrySeed = fixture.RetrySeed.value_or(1);
    // Cleared first because PlanFaults appends: faults left from an earlier fixture would
    // otherwise be met before the new ones.
    _plannedFaults.clear();
    for (const auto& [operation, faults] : fixture.Faults) PlanFaults(operation, faults);
}

// Token expiry and daily events both take their time from here, so a clock set by SetClock moves
// them together.
LocalLiveOpsBackend::TimePoint LocalLiveOpsBackend::Now() const {
    if (_clock) return _clock();
    return engine::Engine::Current().Clock().UtcNow();
}

void LocalLiveOpsBackend::PlanFaults(LiveOpsOperation operation, std::vector<LiveOpsFault> faults) {
    auto& plan = _plannedFaults[operation];
    for (auto& fault : faults) plan.push_back(std::move(fault));
}

void LocalLiveOpsBackend::SetStandingFault(LiveOpsOperation operation, std::optional<LiveOpsFault> fault) {
    if (fault)
        _standingFaults[operation] = std::move(*fault);
    else
        _standingFaults.erase(operation);
}

int LocalLiveOpsBackend::Requests(LiveOpsOperation operation) const {
    const auto it = _requests.find(operation);
    return it == _requests.end() ? 0 : it->second;
}

int LocalLiveOpsBackend::TotalRequests() const {
    return std::accumulate(_requests.begin(), _requests.end(), 0, [](int sum, const auto& entry) { return sum + entry.second; });
}

LocalLiveOpsBackend::Properties LocalLiveOpsBackend::UserProperties(const std::string& identityId) const {
    const auto it = _userProperties.find(identityId);
    return it == _userProperties.end() ? Properties{} : it->second;
}

// Call it once per attempt, since it both counts and consumes. With two faults planned, the first
// two attempts take them in order and the third gets none.
std::optional<LiveOpsFault> LocalLiveOpsBackend::TakePlannedFault(LiveOpsOperation operation) {
    ++_requests[operation];
    auto planned = _plannedFaults.find(operation);
    // A used-up plan stays in the map as an empty queue, so a found entry may still hold nothing
    // to take.
    if (planned == _plannedFaults.end() || planned->second.empty()) return std::nullopt;
    LiveOpsFault fault = planned->second.front();
    planned->second.pop_front();
    return fault;
}

std::optional<LiveOpsFault> LocalLiveOpsBackend::StandingFault(LiveOpsOperation operation) const {
    // Offline outranks the operation's own standing fault, which applies again once offline is
    // lifted.
    if (_offline) return LiveOpsFault{LiveOpsFault::Kind::Transport};
    if (auto standing = _standingFaults.find(operation); standing != _standingFaults.end()) return standing->second;
    return std::nullopt;
}

// Error, transport and cancel faults end in an exception. Late returns after its delay, and the
// request then goes on to its normal answer.
engine::Task<void> LocalLiveOpsBackend::Meet(LiveOpsFault fault, LiveOpsOperation operation, engine::CancellationToken token) {
    using Kind = LiveOpsRequestException::Kind;
    const std::string name(LiveOpsOperationName(operation));
    switch (fault.FaultKind) {
        case LiveOpsFault::Kind::ErrorResponse:
            throw LiveOpsRequestException(Kind::ErrorResponse, name + ": " + fault.Message, fault.HttpStatusCode, fault.GrpcStatusCode);
        case LiveOpsFault::Kind::Transport: throw LiveOpsRequestException(Kind::Transport, name + ": the connection to the back end failed");
        case LiveOpsFault::Kind::Cancel: throw LiveOpsRequestException(Kind::Canceled, name + ": the request was cancelled");
        case LiveOpsFault::Kind::Late: co_await engine::Delay(fault.DelaySeconds, true, token); break;
        // The condition is never true, so this wait depends on the token to end it.
        case LiveOpsFault::Kind::Never: co_await engine::WaitUntil([] { return false; }, token); break;
    }
}

// Static, with the back end passed by value: the coroutine frame then owns a reference for as long
// as it is suspended, which a plain member's raw this would not.
engine::Task<void> LocalLiveOpsBackend::Answering(std::shared_ptr<LocalLiveOpsBackend> self, LiveOpsOperation operation,
                                                  engine::CancellationToken token) {
    // A planned fault is met at once (after the frame a network needs); the standing ones when
    // the answer would go out, so a refusal set meanwhile still reaches a request on its way.
    if (const auto planned = self->TakePlannedFault(operation)) {
        // Late and Never do their own waiting, so the extra frame is for the faults that throw at
        // once.
        if (planned->FaultKind != LiveOpsFault::Kind::Late && planned->FaultKind != LiveOpsFault::Kind::Never) co_await engine::NextFrame(token);
        auto meet = Meet(*planned, operation, token);
        co_await meet;
        // A planned fault replaces both the answer delay and the standing check. After a planned
        // Late the request is therefore answered normally, even while offline.
        co_return;
    }
    // Copied before the wait, so a later SetAnswerDelay does not affect a request already on its
    // way. None waits on the token, zero or less waits one frame, and 1.5 waits 1.5 seconds.
    const std::optional<double> delay = self->_answerDelay;
    if (!delay)
        co_await engine::WaitUntil([] { return false; }, token);
    else if (*delay <= 0)
        co_await engine::NextFrame(token);
    else
        co_await engine::Delay(*delay, true, token);
    // A standing Late comes on top of the answer delay: a delay of 1 s and a fault of 2 s answer
    // after 3 s.
    if (const auto standing = self->StandingFault(operation)) {
        auto meet = Meet(*standing, operation, token);
        co_await meet;
    }
}

// The token is prefix, payload hex, dot, signature. Hex contains no dot, so the first dot after
// the prefix is the one that separates payload from signature.
std::string LocalLiveOpsBackend::Sign(const TokenClaims& claims) const {
    const nlohmann::json payload{{"sub", claims.identityId}, {"sid", claims.sessionId}, {"exp", claims.expiresAtSec}, {"ref", claims.refresh}};
    const std::string payloadHex = LocalTokenHex(payload.dump());
    return LocalTokenPrefix + payloadHex + "." + LocalTokenSignature(payloadHex);
}

// Proves only that the token was signed here and is well formed. Expiry, logout and the kind of
// token are left to the callers, which need different rules.
std::optional<LocalLiveOpsBackend::TokenClaims> LocalLiveOpsBackend::Read(const std::string& token) const {
    const std::string_view text(token);
    if (!text.starts_with(LocalTokenPrefix)) return std::nullopt;
    // The prefix contains a dot itself, so it has to go before the search for the separator.
    const std::string_view rest = text.substr(std::string_view(LocalTokenPrefix).size());
    const auto dot = rest.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view payloadHex = rest.substr(0, dot);
    // Checked before the payload is decoded, so altered text never reaches the JSON parser.
    if (rest.substr(dot + 1) != LocalTokenSignature(payloadHex)) return std::nullopt;
    const auto bytes = LocalTokenBytes(payloadHex);
    if (!bytes) return std::nullopt;
    // With exceptions turned off, bad JSON comes back as a discarded value, which the object test
    // below rejects.
    const auto payload = nlohmann::json::parse(*bytes, nullptr, false);
    if (!payload.is_object()) return std::nullopt;
    // A missing or mistyped claim makes at or get throw; it becomes none, like the other ways a
    // token can be unreadable.
    try {
        return TokenClaims{payload.at("sub").get<std::string>(), payload.at("sid").get<std::string>(), payload.at("exp").get<std::int64_t>(),
                           payload.at("ref").get<bool>()};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// Both tokens share one session id, so a single entry in the logged-out set ends both. At second
// 1000 with a lifetime of 3600, the auth token expires at 4600 and the refresh token at 2593000.
LiveOpsSession LocalLiveOpsBackend::Issue(const std::string& identityId) {
    const std::int64_t now = LocalUnixSeconds(Now());
    const std::string sessionId = Guid::NewGuid().ToString('N');
    const TokenClaims auth{identityId, sessionId, now + _sessionLifetimeSec, false};
    const TokenClaims refresh{identityId, sessionId, now + RefreshLifetimeSec, true};
    // The expiry is built from the claim's whole seconds, so Restore yields a session equal to
    // this one.
    return LiveOpsSession(Sign(auth), Sign(refresh), identityId, TimePoint(std::chrono::seconds(auth.expiresAtSec)));
}

// Checks neither expiry nor logout. An expired session is still restored, which lets the caller
// refresh it; a logged-out one is refused once it is used for data or a refresh.
std::optional<LiveOpsSession> LocalLiveOpsBackend::Restore(const std::string& authToken, const std::string& refreshToken) const {
    const auto auth = Read(authToken);
    const auto refresh = Read(refreshToken);
    // The two flags reject swapped tokens, and the ids reject tokens taken from two different
    // sessions.
    if (!auth || !refresh || auth->refresh || !refresh->refresh || auth->sessionId != refresh->sessionId || auth->identityId != refresh->identityId)
        return std::nullopt;
    return LiveOpsSession(authToken, refreshToken, auth->identityId, TimePoint(std::chrono::seconds(auth->expiresAtSec)));
}

std::string LocalLiveOpsBackend::Authorize(const LiveOpsSession& session) const {
    const auto claims = Read(session.AuthToken());
    // A token expiring at 4600 is already refused at 4600, which matches HasExpired on the
    // session.
    if (!claims || claims->refresh || claims->expiresAtSec <= LocalUnixSeconds(Now()) || _loggedOut.contains(claims->sessionId)) throw LocalUnauthenticated();
    return claims->identityId;
}

engine::Task<LiveOpsSession> LocalLiveOpsBackend::Authenticate(std::string id, Properties defaultProperties, engine::CancellationToken token) {
    // Keeps the back end alive across the waits below. It requires an owning shared_ptr, which
    // Create guarantees; the other requests do the same.
    auto self = shared_from_this();
    auto answering = Answering(self, LiveOpsOperation::Authenticate, token);
    co_await answering;
    // Checked after the wait, so an empty id still counts as an attempt and can meet a fault
    // first. Nothing is recorded for it.
    if (id.empty())
        throw LiveOpsRequestException(LiveOpsRequestException::Kind::ErrorResponse, "authenticate: an id is required", 400, 3);
    self->_defaultPropertiesSeen.push_back(std::move(defaultProperties));
    // Read after the wait, so an identity set while the request is on its way still applies. The
    // substitute goes into both the record and the tokens.
    const std::string identity = self->_answerAs.value_or(id);
    self->_authenticatedIds.push_back(identity);
    co_return self->Issue(identity);
}

engine::Task<LiveOpsSession> LocalLiveOpsBackend::Refresh(LiveOpsSession session, engine::CancellationToken token) {
    auto self = shared_from_this();
    auto answering = Answering(self, LiveOpsOperation::Refresh, token);
    co_await answering;
    // Only the refresh token is judged, so an expired auth token does not matter. The same session
    // cannot be refreshed twice, because the first refresh puts its id among the logged-out ones.
    const auto claims = self->Read(session.RefreshToken());
    if (!claims || !claims->refresh || claims->expiresAtSec <= LocalUnixSeconds(self->Now()) || self->_loggedOut.contains(claims->sessionId))
        throw LocalUnauthenticated();
    // The old session ends with its refresh.
    self->_loggedOut.insert(claims->sessionId);
    co_return self->Issue(claims->identityId);
}

engine::Task<bool> LocalLiveOpsBackend::Logout(LiveOpsSession session, engine::CancellationToken token) {
    auto self = shared_from_this();
    auto answering = Answering(self, LiveOpsOperation::Logout, token);
    co_await answering;
    const auto claims = self->Read(session.AuthToken());
    // An expired or already logged-out session still gets true: only an unreadable token is
    // refused, and inserting an id again changes nothing.
    if (!claims) throw LocalUnauthenticated();
    self->_loggedOut.insert(claims->sessionId);
    co_return true;
}

engine::Task<std::vector<RemoteConfigFlag>> LocalLiveOpsBackend::GetFlags(LiveOpsSession session, engine::CancellationToken token) {
    auto self = shared_from_this();
    auto answering = Answering(self, LiveOpsOperation::GetFlags, token);
    co_await answering;
    // Called for its exception; the identity it returns is not needed here.
    self->Authorize(session);
    co_return self->_flags;
}

// Adds three runs per daily value to a copy, so the set events stay unchanged and the runs follow
// the clock at each call.
std::vector<SatoriLiveEvent> LocalLiveOpsBackend::LiveEventsNow() const {
    std::vector<SatoriLiveEvent> events = _liveEvents;
    if (_dailyLiveEvents.empty()) return events;
    using namespace std::chrono;
    // Rounds down to 00:00 UTC. At second 100000 today starts at 86400, so the runs start at 0,
    // 86400 and 172800, each lasting 86400 seconds.
    const auto today = floor<days>(time_point_cast<seconds>(Now()));
    for (const std::string& value : _dailyLiveEvents)
        for (int day = -1; day <= 1; ++day) {
            const auto start = sys_seconds(today + days(day));
            events.push_back({value, std::to_string(start.time_since_epoch().count()), std::to_string((start + days(1)).time_since_epoch().count())});
        }
    return events;
}

// The two unnamed strings, the requested time window, do not narrow the answer.
engine::Task<std::vector<SatoriLiveEvent>> LocalLiveOpsBackend::GetLiveEvents(LiveOpsSession session, std::string, std::string,
                                                                              engine::CancellationToken token) {
    auto self = shared_from_this();
    auto answering = Answering(self, LiveOpsOperation::GetLiveEvents, token);
    co_await answering;
    self->Authorize(session);
    co_return self->LiveEventsNow();
}

engine::Task<bool> LocalLiveOpsBackend::SendEvents(LiveOpsSession session, std::vector<SatoriEvent> events, engine::CancellationToken token) {
    auto self = shared_from_this();
    auto answering = Answering(self, LiveOpsOperation::SendEvents, token);
    co_await answering;
    self->Authorize(session);
    // The store comes first, then the observer, then the list in memory. An observer therefore
    // finds the batch in the store but not yet in ReceivedEvents.
    if (self->_receivedStore) {
        std::vector<engine::QueuedRow> rows;
        for (const auto& event : events) rows.push_back(SatoriEventRow::Encode(SatoriEventRow::FromEvent(event)));
        self->_receivedStore->Append(rows);
    }
    if (self->_onReceived) self->_onReceived(events);
    // Has to come last, because it moves the events out of the batch that the steps above read.
    for (auto& event : events) self->_receivedEvents.push_back(std::move(event));
    co_return true;
}

engine::Task<bool> LocalLiveOpsBackend::UpdateProperties(LiveOpsSession session, Properties customProperties, engine::CancellationToken token) {
    auto self = shared_from_this();
    auto answering = Answering(self, LiveOpsOperation::UpdateProperties, token);
    co_await answering;
    // Authorize runs before the map is indexed, so a refused session leaves no empty entry behind.
    auto& stored = self->_userProperties[self->Authorize(session)];
    // Merges rather than replaces: {a:1, b:2} updated with {b:3} becomes {a:1, b:3}.
    for (auto& [key, value] : customProperties) stored[key] = std::move(value);
    co_return true;
}

engine::Task<std::optional<std::vector<SatoriExperiment>>> LocalLiveOpsBackend::GetExperiments(LiveOpsSession session,
                                                                                               engine::CancellationToken token) {
    auto self = shared_from_this();
    auto answering = Answering(self, LiveOpsOperation::GetExperiments, token);
    co_await answering;
    self->Authorize(session);
    // None and an empty list stay distinct: none means no list was sent, empty that there are no
    // experiments.
    co_return self->_experiments;
}

void LocalLiveOpsBackend::RecordReceivedIn(const std::filesystem::path& file, std::function<void(const std::string&, const std::string&)> onError) {
    // Events received before this call are not copied in, and a second call replaces the store
    // used from then on.
    _receivedStore = std::make_shared<engine::SqliteQueue>(file, ReceivedTableName, 0, std::move(onError));
}

std::vector<SatoriEvent> LocalLiveOpsBackend::StoredReceivedEvents() const {
    std::vector<SatoriEvent> events;
    if (!_receivedStore) return events;
    for (const engine::QueuedRow& row : _receivedStore->Peek(_receivedStore->Count()))
        if (const auto event = SatoriEventRow::Decode(row)) events.push_back(SatoriEventRow::ToEvent(*event));
    return events;
}

}  // namespace parlor
