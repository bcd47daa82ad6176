#pragma once

#include <chrono>
#include <map>
#include <memory>

namespace engine {

// The wall clock. The game's date service reads it; tests install a ManualClock.
class ISystemClock {
public:
    virtual ~ISystemClock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // Offset of the device's local time from UTC, now.
    virtual std::chrono::minutes LocalOffset() const = 0;
    // The offset the device's time zone gives the instant `utc`: a daylight-saving change makes
    // it differ from today's.
    virtual std::chrono::minutes LocalOffsetAt(std::chrono::system_clock::time_point utc) const = 0;
    std::chrono::system_clock::time_point LocalNow() const { return UtcNow() + LocalOffset(); }
};

class RealSystemClock final : public ISystemClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::minutes LocalOffset() const override;
    std::chrono::minutes LocalOffsetAt(std::chrono::system_clock::time_point utc) const override;
};

// A clock that moves only when told. Its time zone has one offset unless changes are scheduled
// (a daylight-saving switch at a given instant, say).
class ManualClock final : public ISystemClock {
public:
    explicit ManualClock(std::chrono::system_clock::time_point now = {}, std::chrono::minutes offset = {})
        : _now(now), _offset(offset) {}
    std::chrono::system_clock::time_point UtcNow() const override { return _now; }
    std::chrono::minutes LocalOffset() const override { return LocalOffsetAt(_now); }
    std::chrono::minutes LocalOffsetAt(std::chrono::system_clock::time_point utc) const override;
    void SetUtcNow(std::chrono::system_clock::time_point now) { _now = now; }
    void Advance(std::chrono::system_clock::duration d) { _now += d; }
    // One offset at all times; scheduled changes are dropped.
    void SetLocalOffset(std::chrono::minutes offset) {
        _offset = offset;
        _changes.clear();
    }
    // From the instant `from` on, the zone's offset is `offset`.
    void ScheduleLocalOffset(std::chrono::system_clock::time_point from, std::chrono::minutes offset) { _changes[from] = offset; }

private:
    std::chrono::system_clock::time_point _now;
    std::chrono::minutes _offset;
    std::map<std::chrono::system_clock::time_point, std::chrono::minutes> _changes;
};

}  // namespace engine
