/*
 * Ties one count of a shared lock to an object's life, through a weak pointer that does not keep
 * the lock alive.
 */
#include "Ui/Hud/HudBoosterLockHold.h"

#include "Ui/Hud/HudBoosterLock.h"

namespace parlor {

HudBoosterLockHold::HudBoosterLockHold(const std::shared_ptr<HudBoosterLock>& lock) : _lock(lock) {
    if (lock) lock->Lock(true);
}

HudBoosterLockHold& HudBoosterLockHold::operator=(HudBoosterLockHold&& other) noexcept {
    if (this != &other) {
        // Overwriting `_lock` without this would leave its count taken for good.
        Release();
        _lock = std::move(other._lock);
        other._lock.reset();
    }
    return *this;
}

void HudBoosterLockHold::Release() {
    if (std::shared_ptr<HudBoosterLock> lock = _lock.lock()) lock->Lock(false);
    _lock.reset();
}

}  // namespace parlor
