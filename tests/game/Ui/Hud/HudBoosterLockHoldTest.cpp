/*
 * Checks that a hold adds one to a shared lock's count and gives it back once, whether through
 * Release, destruction or being assigned over. The tests keep their own shared_ptr to the lock and
 * compare Count with the holds' IsHeld after the steps that should change them.
 */
#include "Ui/Hud/HudBoosterLockHold.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "Ui/Hud/HudBoosterLock.h"

namespace parlor {
namespace {

TEST(HudBoosterLockHoldTest, HoldsOneCountUntilReleasedOnceOrDestroyed) {
    auto lock = std::make_shared<HudBoosterLock>();
    {
        HudBoosterLockHold first(lock);
        HudBoosterLockHold second(lock);
        EXPECT_EQ(lock->Count(), 2);
        first.Release();
        first.Release();
        EXPECT_EQ(lock->Count(), 1) << "a second release gives back nothing more";
        EXPECT_FALSE(first.IsHeld());
        EXPECT_TRUE(second.IsHeld());
    }
    EXPECT_EQ(lock->Count(), 0);
}

TEST(HudBoosterLockHoldTest, AMovedHoldGivesItsCountBackOnce) {
    auto lock = std::make_shared<HudBoosterLock>();
    HudBoosterLockHold moved;
    {
        HudBoosterLockHold taken(lock);
        // The move happens before taken's scope ends, so taken's destructor runs while moved owns
        // the count; releasing there as well would leave 0 instead of 1.
        moved = std::move(taken);
    }
    EXPECT_EQ(lock->Count(), 1) << "the moved-from hold gave nothing back";
    HudBoosterLockHold other(lock);
    moved = std::move(other);
    EXPECT_EQ(lock->Count(), 1) << "assigning over a hold releases the one it had";
    moved.Release();
    EXPECT_EQ(lock->Count(), 0);
}

TEST(HudBoosterLockHoldTest, OutlivesTheHudAndAnEmptyHoldDoesNothing) {
    HudBoosterLockHold empty;
    EXPECT_FALSE(empty.IsHeld());
    auto lock = std::make_shared<HudBoosterLock>();
    auto hold = std::make_unique<HudBoosterLockHold>(lock);
    EXPECT_EQ(lock->Count(), 1);
    // Dropping the test's pointer must end the lock, so a hold may not keep it alive.
    lock.reset();
    EXPECT_FALSE(hold->IsHeld());
    hold.reset();  // releases into nothing
    HudBoosterLockHold none(nullptr);
    EXPECT_FALSE(none.IsHeld());
}

}  // namespace
}  // namespace parlor
