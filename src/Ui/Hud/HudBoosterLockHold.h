#pragma once

#include <memory>

namespace parlor {

class HudBoosterLock;

// One count of the HUD's booster lock held for a scope, so an error or an early return cannot
// leave the buttons dead. It knows the lock's life: once the HUD has gone (the level left
// mid-animation) there is nothing to give back.
class HudBoosterLockHold {
public:
    HudBoosterLockHold() = default;
    // Takes one count of `lock` when it is still there.
    explicit HudBoosterLockHold(const std::shared_ptr<HudBoosterLock>& lock);
    ~HudBoosterLockHold() { Release(); }
    HudBoosterLockHold(const HudBoosterLockHold&) = delete;
    HudBoosterLockHold& operator=(const HudBoosterLockHold&) = delete;
    HudBoosterLockHold(HudBoosterLockHold&& other) noexcept : _lock(std::move(other._lock)) { other._lock.reset(); }
    HudBoosterLockHold& operator=(HudBoosterLockHold&& other) noexcept;

    // Gives the count back now; once only.
    void Release();
    bool IsHeld() const { return !_lock.expired(); }

private:
    std::weak_ptr<HudBoosterLock> _lock;
};

}  // namespace parlor
