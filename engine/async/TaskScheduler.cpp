/*
 * Holds pending waits and plain callbacks as entries and runs them from Update once their frame,
 * time or condition is reached. Each request becomes an Entry that passes through Add, which
 * numbers it, so entries due in the same pass run in the order they were added. Several entries
 * may share one Wait, and its `fired` flag lets just the first of them act. After Shutdown, new
 * waits are unwound instead of queued.
 */
#include "engine/async/TaskScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-7;
}

TaskScheduler::~TaskScheduler() { Shutdown(); }

void TaskScheduler::Add(Entry e) {
    e.seq = _nextSeq++;
    // A plain callback that arrives after shutdown is discarded without being called.
    if (_shutdown) {
        // Nothing resumes after shutdown: the coroutine is unwound at once.
        if (e.wait && !e.wait->fired) {
            e.wait->fired = true;
            e.wait->continuation.Drop();
        }
        return;
    }
    _entries.push_back(std::move(e));
}

void TaskScheduler::AfterFrames(std::shared_ptr<Wait> wait, int frames) {
    Entry e;
    e.wait = std::move(wait);
    e.kind = Entry::Frames;
    // At least one frame always passes: at frame 10, a request for 0 or 1 frames is due at frame
    // 11, and one for 3 at frame 13.
    e.frame = _time.FrameCount() + std::max(frames, 1);
    Add(std::move(e));
}

void TaskScheduler::AfterSeconds(std::shared_ptr<Wait> wait, double seconds, bool ignoreTimeScale) {
    Entry e;
    e.wait = std::move(wait);
    e.kind = Entry::Seconds;
    e.unscaled = ignoreTimeScale;
    e.due = (ignoreTimeScale ? _time.UnscaledTime() : _time.TimeSinceStart()) + std::max(seconds, 0.0);
    // The frame bound makes even a zero or negative delay wait for the next frame, since its time
    // is already due now.
    e.frame = _time.FrameCount() + 1;
    Add(std::move(e));
}

void TaskScheduler::When(std::shared_ptr<Wait> wait, std::function<bool()> condition) {
    Entry e;
    e.wait = std::move(wait);
    e.kind = Entry::Condition;
    e.condition = std::move(condition);
    Add(std::move(e));
}

void TaskScheduler::Canceled(std::shared_ptr<Wait> wait) {
    Entry e;
    e.wait = std::move(wait);
    e.kind = Entry::Now;
    Add(std::move(e));
}

void TaskScheduler::CallAfter(double seconds, bool ignoreTimeScale, std::function<void()> callback) {
    Entry e;
    e.callback = std::move(callback);
    e.kind = Entry::Seconds;
    e.unscaled = ignoreTimeScale;
    e.due = (ignoreTimeScale ? _time.UnscaledTime() : _time.TimeSinceStart()) + std::max(seconds, 0.0);
    e.frame = _time.FrameCount() + 1;
    Add(std::move(e));
}

bool TaskScheduler::IsDue(const Entry& e) const {
    switch (e.kind) {
        case Entry::Frames: return _time.FrameCount() >= e.frame;
        case Entry::Seconds: {
            double now = e.unscaled ? _time.UnscaledTime() : _time.TimeSinceStart();
            // The small tolerance absorbs rounding in summed frame times: an entry due at 1.5
            // already runs at 1.49999995, not a frame later.
            return _time.FrameCount() >= e.frame && now + kTimeEpsilon >= e.due;
        }
        case Entry::Condition: {
            try {
                return e.condition();
            } catch (const std::exception& ex) {
                Console::LogException(std::string("WaitUntilConditionError: ") + ex.what());
                // A condition that throws counts as met, so its waiter resumes instead of the same
                // error being logged on each pass.
                return true;
            }
        }
        case Entry::Now: return true;
    }
    return true;
}

void TaskScheduler::Update() {
    // Only waits that existed when the phase began run now; new ones wait for a later pass.
    std::vector<Entry> due;
    std::vector<Entry> keep;
    // Conditions run inside this loop and may add entries, so the list is moved out first and
    // additions land in the emptied `_entries`.
    auto current = std::move(_entries);
    _entries.clear();
    for (auto& e : current) {
        if (e.wait && e.wait->fired) continue;  // resumed by another trigger
        if (IsDue(e))
            due.push_back(std::move(e));
        else
            keep.push_back(std::move(e));
    }
    for (auto& e : _entries) keep.push_back(std::move(e));  // added by a condition
    _entries = std::move(keep);
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.seq < b.seq; });
    for (auto& e : due) {
        if (e.callback) {
            try {
                e.callback();
            } catch (const std::exception& ex) {
                Console::LogException(std::string("ScheduledCallbackError: ") + ex.what());
            }
            continue;
        }
        auto& wait = *e.wait;
        // Checked again because an earlier entry of this same pass may have fired the wait.
        if (wait.fired) continue;
        // Marked before resuming, so that another entry for this wait, reached while the coroutine
        // runs or later, is skipped.
        wait.fired = true;
        wait.registration.Dispose();
        auto continuation = std::move(wait.continuation);
        continuation.Resume();
    }
}

void TaskScheduler::Shutdown() {
    // Set before anything is dropped, so a wait added by a frame being unwound is dropped in Add
    // and not queued.
    _shutdown = true;
    // Dropping a frame may register or drop more waits; loop until none is left.
    while (!_entries.empty()) {
        auto current = std::move(_entries);
        _entries.clear();
        for (auto& e : current) {
            // Plain callbacks are thrown away here without being called.
            if (!e.wait) continue;
            if (e.wait->fired) continue;
            e.wait->fired = true;
            e.wait->registration.Dispose();
            auto continuation = std::move(e.wait->continuation);
            continuation.Drop();
        }
    }
}

}  // namespace engine
