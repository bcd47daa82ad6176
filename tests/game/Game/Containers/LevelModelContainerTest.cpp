/*
 * Checks the state that level containers share: whether a level can still be played, how the
 * remaining time turns into whole seconds, and that such a container refuses to be stored. A
 * minimal timed level stands in for a real game's container.
 */
#include "Game/Containers/AbstractMinigameTimeBasedModelContainer.h"

#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

namespace parlor::levelcontainertest {

using namespace std::chrono_literals;

// Supplies just the overrides needed to create an object. The level data may be null because these
// tests do not read it.
class TimedLevel final : public AbstractMinigameTimeBasedModelContainer {
public:
    const IMiniGameLevelData* LevelDataInterface() const override { return nullptr; }
    bool IsTimeBasedLevel() const override { return true; }
};

TEST(LevelModelContainerTest, CanPlayOnlyWhileNeitherSolvedNorFailed) {
    struct Case {
        bool solved;
        bool failed;
        bool canPlay;
    };
    // Covers the four combinations of the two flags; a level marked both solved and failed cannot
    // be played either.
    const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    for (const auto& c : cases) {
        TimedLevel level;
        level.SetIsLevelSolved(c.solved);
        level.SetIsLevelFailed(c.failed);
        // Reads through the interface, as code that knows only ILevelModel would.
        const ILevelModel& model = level;
        EXPECT_EQ(model.CanPlay(), c.canPlay) << c.solved << c.failed;
        EXPECT_EQ(model.IsLevelSolved(), c.solved);
        EXPECT_EQ(model.IsLevelFailed(), c.failed);
    }
    EXPECT_FALSE(TimedLevel().RegisterToContext()) << "level containers keep the framework's default";
}

TEST(LevelModelContainerTest, RemainingSecondsRoundUpAndNeverGoBelowZero) {
    struct Case {
        ITimerData::TimeSpan remaining;
        int seconds;
        bool outOfTime;
    };
    using Ticks = ITimerData::TimeSpan;
    // A part of a second counts as a whole one: 200 ms and even a single tick give 1, and 1001 ms
    // give 2, while exactly 1 s stays 1. Zero appears only together with outOfTime, and -3 s is
    // held at 0.
    const Case cases[] = {
        {std::chrono::duration_cast<Ticks>(200ms), 1, false},
        {Ticks(1), 1, false},
        {std::chrono::duration_cast<Ticks>(1s), 1, false},
        {std::chrono::duration_cast<Ticks>(1001ms), 2, false},
        {std::chrono::duration_cast<Ticks>(90s), 90, false},
        {Ticks(0), 0, true},
        {std::chrono::duration_cast<Ticks>(-3s), 0, true},
    };
    for (const auto& c : cases) {
        TimedLevel level;
        level.SetRemainingTime(c.remaining);
        EXPECT_EQ(level.RemainingTimeInSeconds(), c.seconds) << c.remaining.count();
        EXPECT_EQ(level.IsOutOfTime(), c.outOfTime) << c.remaining.count();
    }
}

TEST(LevelModelContainerTest, IsNeverStored) {
    TimedLevel level;
    nlohmann::json json;
    // Writing and reading both throw, so a level container cannot slip into a save by either
    // route.
    EXPECT_THROW(level.ToJson(json), std::logic_error);
    EXPECT_THROW(level.FromJson(nlohmann::json::object()), std::logic_error);
}

}  // namespace parlor::levelcontainertest
