#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Services/Satori/CachedSatoriEvent.h"
#include "Services/Satori/LiveOpsSession.h"
#include "Services/Satori/SatoriEvent.h"
#include "Services/Satori/SatoriEventQueue.h"
#include "Services/Satori/SatoriFlushPump.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace parlor {

class LiveOpsRequestException;
class SatoriConfig;
class SatoriService;

// The live-ops analytics events: every tracked event enters the persisted queue before Track
// returns, and the pump sends the queue in batches through the service whenever a session is at
// hand. Content the back end rejects is sent once more and then dropped; everything else keeps
// its batch for a later try. Losses are reported once per run through the reporter.
class SatoriAnalytics : public std::enable_shared_from_this<SatoriAnalytics> {
public:
    // A problem for the crash reporter: a short PascalCase title and a message.
    using Reporter = std::function<void(const std::string& title, const std::string& message)>;

    static constexpr const char* EventsDroppedTitle = "SatoriEventQueueFull";
    static constexpr const char* EventsTrimmedTitle = "SatoriEventQueueTrimmed";

    // The service must outlive the analytics; the queue is loaded (and trimmed) by now.
    static std::shared_ptr<SatoriAnalytics> Create(SatoriService& service, std::shared_ptr<SatoriEventQueue> queue, const SatoriConfig& config,
                                                   Reporter report);

    void Track(const SatoriEvent& satoriEvent);
    // With events left by earlier runs: waits for a session and, with one, starts the pump.
    engine::Task<void> FlushOnLaunchAsync();
    void PersistQueue();

    // One batch through the service (see SatoriFlushPump::Outcome).
    engine::Task<SatoriFlushPump::Outcome> SendBatchAsync(std::vector<SatoriEventQueue::Entry> batch);
    static bool IsAuthError(const LiveOpsRequestException& e);

    SatoriEventQueue& Queue() { return *_eventQueue; }
    SatoriFlushPump& Pump() { return *_pump; }

private:
    SatoriAnalytics(SatoriService& service, std::shared_ptr<SatoriEventQueue> queue, Reporter report);
    static engine::Task<SatoriFlushPump::Outcome> SendBatch(std::weak_ptr<SatoriAnalytics> weak, std::vector<SatoriEventQueue::Entry> batch);
    static engine::Task<void> RetryThenDiscardAsync(std::weak_ptr<SatoriAnalytics> weak, std::vector<SatoriEventQueue::Entry> batch,
                                                    LiveOpsSession session);
    static engine::Task<void> FlushOnLaunch(std::weak_ptr<SatoriAnalytics> weak);
    static engine::Task<void> ReportLossAtFrameEnd(std::weak_ptr<SatoriAnalytics> weak);

    engine::Ref<SatoriService> _service;
    std::shared_ptr<SatoriEventQueue> _eventQueue;
    std::shared_ptr<SatoriFlushPump> _pump;
    Reporter _report;
    bool _lossReported = false;
    bool _lossReportPending = false;
};

}  // namespace parlor
