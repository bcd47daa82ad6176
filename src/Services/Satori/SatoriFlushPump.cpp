/*
 * Drains the event queue through the given sender, one batch after another, with at most one flush
 * and one scheduled retry at a time. A sent batch is removed and the next one follows; any other
 * outcome ends the flush. RetryLater also schedules a delayed Kick, whose wait doubles up to a
 * ceiling and starts over once a batch is sent.
 */
#include "Services/Satori/SatoriFlushPump.h"

#include <algorithm>
#include <exception>

#include "engine/async/Awaitables.h"

namespace parlor {

std::shared_ptr<SatoriFlushPump> SatoriFlushPump::Create(std::shared_ptr<SatoriEventQueue> queue, std::size_t batchSize, SendBatch sendBatch) {
    return std::shared_ptr<SatoriFlushPump>(new SatoriFlushPump(std::move(queue), batchSize, std::move(sendBatch)));
}

SatoriFlushPump::SatoriFlushPump(std::shared_ptr<SatoriEventQueue> queue, std::size_t batchSize, SendBatch sendBatch)
    : _queue(std::move(queue)), _batchSize(std::max<std::size_t>(batchSize, 1)), _sendBatch(std::move(sendBatch)) {}

void SatoriFlushPump::Kick() { RunAsync(shared_from_this()).Forget(); }

engine::Task<void> SatoriFlushPump::RunAsync(std::shared_ptr<SatoriFlushPump> self) {
    if (self->_flushing) co_return;  // the running flush takes new events along
    self->_flushing = true;
    bool stopped = false;
    while (self->_queue->Count() > 0) {
        std::vector<SatoriEventQueue::Entry> batch = self->_queue->PeekBatch(self->_batchSize);
        if (batch.empty()) break;
        // The ids are noted first because the batch itself is moved into the sender.
        std::vector<std::int64_t> ids;
        for (const auto& entry : batch) ids.push_back(entry.Id);
        Outcome outcome = Outcome::Kept;
        try {
            engine::Task<Outcome> send = self->_sendBatch(std::move(batch));
            outcome = co_await send;
        } catch (const std::exception&) {
            // A sender that fails keeps its batch, as a failed request does.
        }
        // Cleared whatever the outcome; marks left behind would go on shielding these rows from
        // eviction.
        self->_queue->ClearInFlight();
        if (outcome == Outcome::Sent) {
            self->_queue->Remove(ids);
            self->_backoffSeconds = FirstBackoffSeconds;
            continue;
        }
        if (outcome == Outcome::RetryLater) self->ScheduleRetry();
        stopped = true;
        break;
    }
    self->_flushing = false;
    // After a stop the rest waits for the retry or the next kick; kicking here would send the same
    // batch again at once.
    if (!stopped && self->_queue->Count() > 0) self->Kick();
}

// A kick during the wait may fail as well; the retry already pending then serves both, and the
// wait is not doubled again.
void SatoriFlushPump::ScheduleRetry() {
    if (_retryScheduled) return;
    _retryScheduled = true;
    const double wait = _backoffSeconds;
    _backoffSeconds = std::min(_backoffSeconds * 2, MaxBackoffSeconds);
    RetryAfter(weak_from_this(), wait).Forget();
}

engine::Task<void> SatoriFlushPump::RetryAfter(std::weak_ptr<SatoriFlushPump> pump, double seconds) {
    co_await engine::Delay(seconds, true);
    if (auto self = pump.lock()) {
        // Reset before the kick, or a flush that fails again could schedule no further retry.
        self->_retryScheduled = false;
        self->Kick();
    }
}

}  // namespace parlor
