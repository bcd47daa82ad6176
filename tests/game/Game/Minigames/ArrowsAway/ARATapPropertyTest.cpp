/*
 * Plays random taps on 40 random levels and, after each tap, compares the grid's cell map with its
 * arrows and the container's win and loss flags with its counters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "game/Game/Minigames/ArrowsAway/ARALevelFixture.h"

namespace parlor::arrowsaway {
namespace {

class ARATapPropertyTest : public test::ARALevelTest {};

TEST_F(ARATapPropertyTest, RandomTapsKeepTheOccupancyMapOnTheArrowsCellsAndTheAttemptsInRange) {
    StartArrows();
    // The fixed seed gives the same levels and taps on each run with the same standard library.
    std::mt19937 random(93);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const auto data = test::RandomWalkLevel(random, 7);
        const auto level = SetUpLevel(data);
        for (int tap = 0; tap < 40 && level->CanPlay(); ++tap) {
            // Runs up to size + 1, two ids past the last arrow, so unknown ids are tapped as well
            // as removed ones.
            const int id = std::uniform_int_distribution<int>(0, static_cast<int>(data->Arrows.size()) + 1)(random);
            TapArrow(id);
            std::size_t cells = 0;
            for (const auto& arrow : level->Grid->Arrows()) {
                cells += arrow->Indices.size();
                for (const std::int32_t index : arrow->Indices)
                    ASSERT_EQ(level->Grid->ArrowAt({index % data->XSize, index / data->XSize}), arrow);
            }
            // The lookups above would miss a cell left behind by a removed arrow; the equal count
            // rules that out.
            ASSERT_EQ(level->Grid->MappedCellCount(), cells);
            ASSERT_GE(level->AttemptsLeft, 0);
            ASSERT_LE(level->AttemptsLeft, level->AttemptsTotal);
            ASSERT_EQ(level->IsLevelFailed(), level->AttemptsLeft == 0);
            ASSERT_EQ(level->IsLevelSolved(), level->Grid->Arrows().empty());
        }
    }
}

}  // namespace
}  // namespace parlor::arrowsaway
