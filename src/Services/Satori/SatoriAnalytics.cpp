/*
 * Puts tracked events into the stored queue and sends them to the back end batch by batch. Track
 * stores the event and kicks the pump; the pump hands the oldest entries to SendBatch, and the
 * outcome returned there tells it whether to take the batch out and go on, or to stop and perhaps
 * try again later. The coroutines take a weak pointer, so one that finds the object gone ends
 * without doing anything. Objects are built through Create, since the pump that Track relies on is
 * attached there and not in the constructor.
 */
#include "Services/Satori/SatoriAnalytics.h"

#include <exception>

#include "Services/Satori/LiveOpsRequestException.h"
#include "Services/Satori/SatoriConfig.h"
#include "Services/Satori/SatoriEventRow.h"
#include "Services/Satori/SatoriService.h"
#include "Services/Satori/SessionManager.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"

namespace parlor {

namespace {

// An error answer that says the content itself is refused: sending it again will not help.
bool SatoriIsRejectedContent(const LiveOpsRequestException& e) {
    // 401 concerns the session, 408 is a time-out and 429 means too many requests, so the same
    // events may well pass later. A 400 or 422 gives true; a 429 or 503 gives false and the batch
    // stays queued.
    const std::int32_t status = e.HttpStatusCode();
    return status >= 400 && status < 500 && status != 401 && status != 408 && status != 429;
}

std::vector<std::int64_t> SatoriBatchIds(const std::vector<SatoriEventQueue::Entry>& batch) {
    std::vector<std::int64_t> ids;
    ids.reserve(batch.size());
    for (const auto& entry : batch) ids.push_back(entry.Id);
    return ids;
}

std::vector<SatoriEvent> SatoriBatchEvents(const std::vector<SatoriEventQueue::Entry>& batch) {
    std::vector<SatoriEvent> events;
    events.reserve(batch.size());
    for (const auto& entry : batch) events.push_back(SatoriEventRow::ToEvent(entry.Event));
    return events;
}

}  // namespace

// The object must be owned by a shared_ptr before the pump is built, because the pump's callback
// holds a weak pointer to it. A strong one would close a circle from analytics to pump to callback
// and back, and neither would ever be freed.
std::shared_ptr<SatoriAnalytics> SatoriAnalytics::Create(SatoriService& service, std::shared_ptr<SatoriEventQueue> queue, const SatoriConfig& config,
                                                         Reporter report) {
    std::shared_ptr<SatoriAnalytics> analytics(new SatoriAnalytics(service, std::move(queue), std::move(report)));
    // Tested before the cast: -1 turned straight into size_t would be a huge batch size, while
    // here 0 and -1 both give 1.
    const std::size_t batchSize = config.EventQueueBatchSize > 0 ? static_cast<std::size_t>(config.EventQueueBatchSize) : 1;
    analytics->_pump = SatoriFlushPump::Create(analytics->_eventQueue, batchSize,
                                               [weak = std::weak_ptr<SatoriAnalytics>(analytics)](std::vector<SatoriEventQueue::Entry> batch) {
                                                   return SendBatch(weak, std::move(batch));
                                               });
    // The reporter may be empty, and calling an empty std::function throws, so it is tested before
    // each use.
    if (const std::size_t trimmed = analytics->_eventQueue->TrimmedAtLoad(); trimmed > 0 && analytics->_report)
        analytics->_report(EventsTrimmedTitle, "the stored live-ops event queue held more than it may: " + std::to_string(trimmed) +
                                                   " oldest events dropped at load");
    return analytics;
}

SatoriAnalytics::SatoriAnalytics(SatoriService& service, std::shared_ptr<SatoriEventQueue> queue, Reporter report)
    : _service(&service), _eventQueue(std::move(queue)), _report(std::move(report)) {}

void SatoriAnalytics::Track(const SatoriEvent& satoriEvent) {
    const std::size_t evicted = _eventQueue->Enqueue(SatoriEventRow::FromEvent(satoriEvent));
    // If three events each push one out in the same frame, the first starts the report, the
    // pending flag holds back the other two, and the message says 3. _lossReported is never
    // cleared, so later losses still count in the queue but bring no second report.
    if (evicted > 0 && !_lossReported && !_lossReportPending) {
        // Reported once, when the frame's burst of events is in: one report of the whole loss.
        _lossReportPending = true;
        ReportLossAtFrameEnd(weak_from_this()).Forget();
    }
    _pump->Kick();
}

engine::Task<void> SatoriAnalytics::ReportLossAtFrameEnd(std::weak_ptr<SatoriAnalytics> weak) {
    co_await engine::NextFrame();
    // No strong reference is held during the frame wait, so the object may be gone by now.
    const auto self = weak.lock();
    if (!self) co_return;
    self->_lossReportPending = false;
    self->_lossReported = true;
    if (self->_report)
        self->_report(EventsDroppedTitle, "the live-ops event queue was full: " + std::to_string(self->_eventQueue->EvictedThisRun()) +
                                              " oldest events dropped");
}

engine::Task<void> SatoriAnalytics::FlushOnLaunchAsync() { return FlushOnLaunch(weak_from_this()); }

engine::Task<void> SatoriAnalytics::FlushOnLaunch(std::weak_ptr<SatoriAnalytics> weak) {
    // Locked before the wait, so the object stays alive until the session request has ended.
    const auto self = weak.lock();
    if (!self || !self->_service) co_return;
    // Nothing left by earlier runs: no session is needed yet, the first Track asks for one.
    if (self->_eventQueue->Count() == 0) co_return;
    engine::Task<std::optional<LiveOpsSession>> request = self->_service->GetSessionAsync();
    const std::optional<LiveOpsSession> session = co_await request;
    if (session) self->_pump->Kick();
}

void SatoriAnalytics::PersistQueue() { _eventQueue->Persist(); }

engine::Task<SatoriFlushPump::Outcome> SatoriAnalytics::SendBatchAsync(std::vector<SatoriEventQueue::Entry> batch) {
    return SendBatch(weak_from_this(), std::move(batch));
}

// Status 16 is gRPC's UNAUTHENTICATED. Either code is enough, but both count only when the back
// end did answer.
bool SatoriAnalytics::IsAuthError(const LiveOpsRequestException& e) {
    return e.GetKind() == LiveOpsRequestException::Kind::ErrorResponse && (e.HttpStatusCode() == 401 || e.GrpcStatusCode() == 16);
}

// Kept leaves the batch for the next kick, RetryLater also has the pump schedule a try of its own,
// and Removed means the rows were dealt with here, so the pump must not remove them itself.
engine::Task<SatoriFlushPump::Outcome> SatoriAnalytics::SendBatch(std::weak_ptr<SatoriAnalytics> weak, std::vector<SatoriEventQueue::Entry> batch) {
    using Outcome = SatoriFlushPump::Outcome;
    auto self = weak.lock();
    if (!self || !self->_service) co_return Outcome::Kept;
    engine::Task<std::optional<LiveOpsSession>> sessionRequest = self->_service->GetSessionAsync();
    const std::optional<LiveOpsSession> session = co_await sessionRequest;
    // Offline, or the back end refuses a session: the batch waits for the next kick.
    if (!session || !self->_service) co_return Outcome::Kept;

    // The catch blocks only note what went wrong, and the switch after them acts on it: C++ allows
    // no co_await inside a handler, and the rejected case has to wait for a second send.
    enum class Failure { None, Auth, Rejected, Server, Quiet, Other } failure = Failure::None;
    std::string message;
    // From here the batch is on its way: a full queue makes room from the events after it.
    self->_eventQueue->SetInFlight(SatoriBatchIds(batch));
    try {
        engine::Task<void> send = self->_service->SendEventsAsync(*session, SatoriBatchEvents(batch));
        co_await send;
    } catch (const LiveOpsRequestException& e) {
        message = e.what();
        // The order matters. Without an error answer the codes say nothing about the content, so
        // the batch is retried later and nothing is logged. The session check precedes the content
        // check: HTTP 403 with gRPC status 16 would pass as rejected content too, and its events
        // could be dropped.
        if (e.GetKind() != LiveOpsRequestException::Kind::ErrorResponse)
            failure = Failure::Quiet;
        else if (IsAuthError(e))
            failure = Failure::Auth;
        else if (SatoriIsRejectedContent(e))
            failure = Failure::Rejected;
        else
            failure = Failure::Server;
    } catch (const std::exception& e) {
        message = e.what();
        failure = Failure::Other;
    }
    switch (failure) {
        case Failure::None:
            co_return Outcome::Sent;
        case Failure::Auth:
            ELog::LogError("[Satori] Batch API error: " + message);
            // Dropping the session keeps the next attempt from relying on the one just refused.
            // The service is tested again because the send was awaited in between.
            if (self->_service && self->_service->GetSessionManager()) self->_service->GetSessionManager()->InvalidateSession();
            co_return Outcome::Kept;
        case Failure::Rejected: {
            ELog::LogError("[Satori] Batch API error: " + message);
            // The batch can be moved away here, as nothing after this reads it; the session is
            // copied.
            engine::Task<void> retry = RetryThenDiscardAsync(weak, std::move(batch), *session);
            co_await retry;
            co_return Outcome::Removed;
        }
        case Failure::Server:
            // The back end is busy or failing, not refusing the events: they wait for the back-off.
            ELog::LogError("[Satori] Batch API error: " + message);
            co_return Outcome::RetryLater;
        case Failure::Quiet:
            co_return Outcome::RetryLater;
        case Failure::Other:
            ELog::LogError("[Satori] Batch error: " + message);
            co_return Outcome::RetryLater;
    }
    co_return Outcome::Kept;
}

engine::Task<void> SatoriAnalytics::RetryThenDiscardAsync(std::weak_ptr<SatoriAnalytics> weak, std::vector<SatoriEventQueue::Entry> batch,
                                                          LiveOpsSession session) {
    auto self = weak.lock();
    if (!self || !self->_service) co_return;
    bool failed = false;
    std::string message;
    try {
        // The batch is only read here, not moved, because its ids are still needed to take the
        // rows out below.
        engine::Task<void> send = self->_service->SendEventsAsync(std::move(session), SatoriBatchEvents(batch));
        co_await send;
    } catch (const std::exception& e) {
        failed = true;
        message = e.what();
    }
    const std::vector<std::int64_t> ids = SatoriBatchIds(batch);
    // Whatever makes the second send fail, a lost connection as much as another refusal, the
    // events go, so refused content cannot hold up the queue's head for good. Discard counts them
    // under the rejected counter, while Remove is for events that did arrive.
    if (failed) {
        ELog::LogError("[Satori] Retry batch failed, discarding " + std::to_string(ids.size()) + " events: " + message);
        self->_eventQueue->Discard(ids);
    } else {
        self->_eventQueue->Remove(ids);
    }
}

}  // namespace parlor
