/*
 * Sends requests to the in-process back end along one path. Each asynchronous method wraps a
 * back-end call in a lambda, Send repeats that call after transport failures with a jittered wait,
 * and WithTimeout limits the time of each try. The coroutines receive the shared state by pointer,
 * so a running request does not depend on the client object staying alive.
 */
#include "Services/Satori/LocalLiveOpsClient.h"

#include <exception>

#include "Services/Satori/LiveOpsRequestException.h"
#include "Services/Satori/LocalLiveOpsBackend.h"
#include "engine/async/Awaitables.h"
#include "engine/async/OneShotSignal.h"

namespace parlor {

namespace {

// Makes the delay a task of its own, so that WithTimeout can attach a completion callback to it.
engine::Task<void> LocalClientTimer(double seconds, engine::CancellationToken token) { co_await engine::Delay(seconds, true, token); }

}  // namespace

// The back end must not be null, since its seed is read at once.
LocalLiveOpsClient::LocalLiveOpsClient(BuildProperties::SatoriConfiguration connection, std::shared_ptr<LocalLiveOpsBackend> backend)
    : _state(std::make_shared<State>(State{std::move(connection), std::move(backend), 0, nullptr, SeededRandom(1), {}})) {
    // Goes through the state because the parameter has been moved from. The seed is taken once: a
    // later SetRetrySeed does not reach this client.
    _state->random = SeededRandom(_state->backend->RetrySeed());
}

template <class T>
engine::Task<T> LocalLiveOpsClient::WithTimeout(std::shared_ptr<State> state, LiveOpsOperation operation, Attempt<T> attempt) {
    // A fresh source for each try, so cancelling one that ran out of time leaves the next
    // untouched.
    engine::CancellationTokenSource stop;
    engine::Task<T> answer = attempt(stop.Token());
    // An answer that is already there needs no timer, and a limit of zero or less means waiting
    // without one.
    if (!answer.IsCompleted() && state->timeoutSeconds > 0) {
        // The frame keeps only the signal's task: when shutdown drops both the answer and the
        // timer, the signal goes with their callbacks and drops this frame too.
        engine::Task<void> settled;
        {
            engine::OneShotSignal signal;
            settled = signal.GetTask();
            // Answer and timer set the same signal, so the wait below ends with whichever finishes
            // first.
            answer.OnCompleted([signal] { signal.Set(); });
            engine::Task<void> timer = LocalClientTimer(state->timeoutSeconds, stop.Token());
            timer.OnCompleted([signal] { signal.Set(); });
        }
        co_await settled;
        stop.Cancel();  // ends the timer, or an answer still on its way
        // The time-out has a kind of its own, which Send passes on without a retry.
        if (!answer.IsCompleted())
            throw LiveOpsRequestException(LiveOpsRequestException::Kind::TimedOut, std::string(LiveOpsOperationName(operation)) +
                                                                                       ": no answer within " +
                                                                                       std::to_string(state->timeoutSeconds) + " s");
    }
    // Hands over the result or rethrows the back end's failure. If the race was skipped, this is
    // where the waiting happens.
    co_return co_await answer;
}

// Only transport failures are retried. Other failures reach the caller unchanged, and running out
// of retries becomes Canceled with the last transport failure inside.
template <class T>
engine::Task<T> LocalLiveOpsClient::Send(std::shared_ptr<State> state, LiveOpsOperation operation, Attempt<T> attempt) {
    std::vector<ExponentialBackoffAndJitter::Retry> history;
    // Counts the retries already made. With a maximum of 2 there are three tries, and the error
    // then says "gave up after 2 retries".
    for (int retry = 0;; ++retry) {
        // Carried out of the handler because co_await is not allowed inside a catch block, and the
        // wait before the next try needs it.
        std::exception_ptr transportFailure;
        try {
            engine::Task<T> once = WithTimeout<T>(state, operation, attempt);
            co_return co_await once;
        } catch (const LiveOpsRequestException& e) {
            if (e.GetKind() != LiveOpsRequestException::Kind::Transport) throw;
            transportFailure = std::current_exception();
        }
        // Read again after each failure, so a changed policy also affects requests under way. With
        // none set, the first transport failure already gives up, after 0 retries.
        const auto policy = state->retryPolicy;
        if (!policy || retry >= policy->MaxRetries())
            throw LiveOpsRequestException(LiveOpsRequestException::Kind::Canceled,
                                          std::string(LiveOpsOperationName(operation)) + ": gave up after " + std::to_string(retry) + " retries",
                                          0, 0, transportFailure);
        const std::int32_t proposed = policy->ProposedDelayMs(retry);
        // The history belongs to this request alone, while the random source is shared by the
        // client's requests.
        const std::int32_t waited = ExponentialBackoffAndJitter::JitterAlgo(history, proposed, state->random);
        history.push_back({proposed, waited});
        state->retryDelaysMs.push_back(waited);
        // Dividing by 1000.0 keeps the fraction: 250 ms is 0.25 s, where integer division would
        // give 0. The wait lies outside WithTimeout, so the limit covers each try and not the
        // whole request.
        co_await engine::Delay(waited / 1000.0, true);
    }
}

// Drops the bool for callers that expect no result; a failure still passes through the await.
engine::Task<void> LocalLiveOpsClient::Done(engine::Task<bool> request) { co_await request; }

std::optional<LiveOpsSession> LocalLiveOpsClient::RestoreSession(const std::string& authToken, const std::string& refreshToken) {
    // Goes straight to the back end, so it counts as no attempt and meets no fault.
    return _state->backend->Restore(authToken, refreshToken);
}

engine::Task<LiveOpsSession> LocalLiveOpsClient::AuthenticateAsync(std::string id, Properties defaultProperties) {
    auto backend = _state->backend;
    // The lambda may run once per try, so it keeps its own copies and passes them on without
    // moving from them.
    return Send<LiveOpsSession>(_state, LiveOpsOperation::Authenticate, [backend, id, defaultProperties](engine::CancellationToken token) {
        return backend->Authenticate(id, defaultProperties, token);
    });
}

engine::Task<LiveOpsSession> LocalLiveOpsClient::SessionRefreshAsync(LiveOpsSession session) {
    auto backend = _state->backend;
    return Send<LiveOpsSession>(_state, LiveOpsOperation::Refresh,
                                [backend, session](engine::CancellationToken token) { return backend->Refresh(session, token); });
}

engine::Task<void> LocalLiveOpsClient::SessionLogoutAsync(LiveOpsSession session) {
    auto backend = _state->backend;
    return Done(Send<bool>(_state, LiveOpsOperation::Logout,
                           [backend, session](engine::CancellationToken token) { return backend->Logout(session, token); }));
}

engine::Task<std::vector<RemoteConfigFlag>> LocalLiveOpsClient::GetFlagsAsync(LiveOpsSession session) {
    auto backend = _state->backend;
    return Send<std::vector<RemoteConfigFlag>>(_state, LiveOpsOperation::GetFlags,
                                               [backend, session](engine::CancellationToken token) { return backend->GetFlags(session, token); });
}

// The two unnamed integers are not passed on; the time window is.
engine::Task<std::vector<SatoriLiveEvent>> LocalLiveOpsClient::GetLiveEventsAsync(LiveOpsSession session, std::int32_t, std::int32_t,
                                                                                   std::string startTimeSec, std::string endTimeSec) {
    auto backend = _state->backend;
    return Send<std::vector<SatoriLiveEvent>>(_state, LiveOpsOperation::GetLiveEvents,
                                              [backend, session, startTimeSec, endTimeSec](engine::CancellationToken token) {
                                                  return backend->GetLiveEvents(session, startTimeSec, endTimeSec, token);
                                              });
}

engine::Task<void> LocalLiveOpsClient::EventsAsync(LiveOpsSession session, std::vector<SatoriEvent> events) {
    auto backend = _state->backend;
    // Each try sends the whole batch again from the captured copy.
    return Done(Send<bool>(_state, LiveOpsOperation::SendEvents,
                           [backend, session, events](engine::CancellationToken token) { return backend->SendEvents(session, events, token); }));
}

// Only the custom properties are sent; the first set and the bool are not used.
engine::Task<void> LocalLiveOpsClient::UpdatePropertiesAsync(LiveOpsSession session, Properties, Properties customProperties, bool) {
    auto backend = _state->backend;
    return Done(Send<bool>(_state, LiveOpsOperation::UpdateProperties, [backend, session, customProperties](engine::CancellationToken token) {
        return backend->UpdateProperties(session, customProperties, token);
    }));
}

engine::Task<std::optional<std::vector<SatoriExperiment>>> LocalLiveOpsClient::GetAllExperimentsAsync(LiveOpsSession session) {
    auto backend = _state->backend;
    // The optional passes through unchanged, so the caller can still tell no list from an empty
    // one.
    return Send<std::optional<std::vector<SatoriExperiment>>>(
        _state, LiveOpsOperation::GetExperiments, [backend, session](engine::CancellationToken token) { return backend->GetExperiments(session, token); });
}

}  // namespace parlor
