#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

class Time;

// Resumes waiting coroutines in the frame loop's task phase, in the order they started waiting.
class TaskScheduler {
public:
    explicit TaskScheduler(const Time& time) : _time(time) {}
    ~TaskScheduler();

    // One pending wait; `fired` makes sure it resumes once, whichever of its triggers comes first.
    struct Wait {
        detail::Continuation continuation;
        bool fired = false;
        bool canceled = false;
        CancellationRegistration registration;
    };

    // Resumes at the task phase of a later frame than the current one.
    void AfterFrames(std::shared_ptr<Wait> wait, int frames);
    // Resumes once the scaled (or unscaled) engine time has advanced by `seconds`.
    void AfterSeconds(std::shared_ptr<Wait> wait, double seconds, bool ignoreTimeScale);
    // Resumes at the first task phase where `condition` holds.
    void When(std::shared_ptr<Wait> wait, std::function<bool()> condition);
    // Resumes a canceled wait at the next task phase.
    void Canceled(std::shared_ptr<Wait> wait);

    // A plain callback after some engine time; returns false from `alive` to drop it.
    void CallAfter(double seconds, bool ignoreTimeScale, std::function<void()> callback);

    void Update();
    // Destroys every coroutine still waiting, without running it.
    void Shutdown();
    size_t PendingCount() const { return _entries.size(); }

private:
    struct Entry {
        std::shared_ptr<Wait> wait;
        std::function<void()> callback;
        int64_t frame = 0;
        double due = 0;
        bool unscaled = false;
        std::function<bool()> condition;
        enum Kind { Frames, Seconds, Condition, Now } kind = Frames;
        uint64_t seq = 0;
    };
    bool IsDue(const Entry& e) const;
    void Add(Entry e);

    const Time& _time;
    std::vector<Entry> _entries;
    uint64_t _nextSeq = 0;
    bool _shutdown = false;
};

}  // namespace engine
