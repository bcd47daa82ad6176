#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "Services/Satori/SatoriEventQueue.h"
#include "engine/async/Task.h"

namespace parlor {

// Sends the event queue in batches, oldest first, one flush at a time; a batch the sender marks
// in flight stays marked until its send ends. A batch leaves the queue
// by its ids once sent. After a failure the pump stops until it is kicked again (the next event,
// the next launch); after a failure worth another try soon it also kicks itself after a back-off
// that starts at a second and doubles up to a minute.
class SatoriFlushPump : public std::enable_shared_from_this<SatoriFlushPump> {
public:
    enum class Outcome {
        Sent,        // the batch may leave the queue
        Removed,     // the sender has removed the batch itself
        Kept,        // the batch stays, for the next kick
        RetryLater,  // the batch stays, and the pump tries again after the back-off
    };
    using SendBatch = std::function<engine::Task<Outcome>(std::vector<SatoriEventQueue::Entry> batch)>;

    static constexpr double FirstBackoffSeconds = 1.0;
    static constexpr double MaxBackoffSeconds = 60.0;

    static std::shared_ptr<SatoriFlushPump> Create(std::shared_ptr<SatoriEventQueue> queue, std::size_t batchSize, SendBatch sendBatch);

    // Starts a flush unless one is running; never waits for it.
    void Kick();
    bool IsFlushing() const { return _flushing; }
    // The wait before the next retry after a failure worth one.
    double BackoffSeconds() const { return _backoffSeconds; }
    bool IsRetryScheduled() const { return _retryScheduled; }

private:
    SatoriFlushPump(std::shared_ptr<SatoriEventQueue> queue, std::size_t batchSize, SendBatch sendBatch);
    static engine::Task<void> RunAsync(std::shared_ptr<SatoriFlushPump> self);
    static engine::Task<void> RetryAfter(std::weak_ptr<SatoriFlushPump> pump, double seconds);
    void ScheduleRetry();

    std::shared_ptr<SatoriEventQueue> _queue;
    std::size_t _batchSize;
    SendBatch _sendBatch;
    bool _flushing = false;
    double _backoffSeconds = FirstBackoffSeconds;
    bool _retryScheduled = false;
};

}  // namespace parlor
