#pragma once

#include <chrono>
#include <memory>

namespace engine {

// The wall clock. The game's date service reads it; tests install a ManualClock.
class ISystemClock {
public:
    virtual ~ISystemClock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // Offset of the device's local time from UTC.
    virtual std::chrono::minutes LocalOffset() const = 0;
    std::chrono::system_clock::time_point LocalNow() const { return UtcNow() + LocalOffset(); }
};

class RealSystemClock final : public ISystemClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::minutes LocalOffset() const override;
};

class ManualClock final : public ISystemClock {
public:
    explicit ManualClock(std::chrono::system_clock::time_point now = {}, std::chrono::minutes offset = {})
        : _now(now), _offset(offset) {}
    std::chrono::system_clock::time_point UtcNow() const override { return _now; }
    std::chrono::minutes LocalOffset() const override { return _offset; }
    void SetUtcNow(std::chrono::system_clock::time_point now) { _now = now; }
    void Advance(std::chrono::system_clock::duration d) { _now += d; }
    void SetLocalOffset(std::chrono::minutes offset) { _offset = offset; }

private:
    std::chrono::system_clock::time_point _now;
    std::chrono::minutes _offset;
};

}  // namespace engine
