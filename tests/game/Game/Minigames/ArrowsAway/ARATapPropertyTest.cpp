#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

#include "game/Game/Minigames/ArrowsAway/ARALevelFixture.h"

namespace parlor::arrowsaway {
namespace {

// A level of random walks: each arrow starts on a free cell and grows through free edge
// neighbours to a random length of 2 to 5 (fewer when boxed in; a walk of one cell is dropped).
std::shared_ptr<ARALevelData> RandomLevel(std::mt19937& random) {
    const int width = std::uniform_int_distribution<int>(2, 7)(random);
    const int height = std::uniform_int_distribution<int>(2, 7)(random);
    auto level = std::make_shared<ARALevelData>(Guid::NewGuid());
    level->XSize = width;
    level->YSize = height;
    std::set<int> used;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int attempt = 0; attempt < width * height; ++attempt) {
        int cell = std::uniform_int_distribution<int>(0, width * height - 1)(random);
        if (used.contains(cell)) continue;
        std::vector<std::int32_t> walk{cell};
        const int length = std::uniform_int_distribution<int>(2, 5)(random);
        while (static_cast<int>(walk.size()) < length) {
            std::vector<int> next;
            for (const auto& step : steps) {
                const int x = cell % width + step[0], y = cell / width + step[1];
                const int index = x + y * width;
                if (x >= 0 && y >= 0 && x < width && y < height && !used.contains(index) && std::ranges::find(walk, index) == walk.end())
                    next.push_back(index);
            }
            if (next.empty()) break;
            cell = next[std::uniform_int_distribution<std::size_t>(0, next.size() - 1)(random)];
            walk.push_back(cell);
        }
        if (walk.size() < 2) continue;
        used.insert(walk.begin(), walk.end());
        level->Arrows.push_back(ArrowData(std::move(walk)));
    }
    return level;
}

class ARATapPropertyTest : public test::ARALevelTest {};

TEST_F(ARATapPropertyTest, RandomTapsKeepTheOccupancyMapOnTheArrowsCellsAndTheAttemptsInRange) {
    StartArrows();
    std::mt19937 random(93);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const auto data = RandomLevel(random);
        const auto level = SetUpLevel(data);
        for (int tap = 0; tap < 40 && level->CanPlay(); ++tap) {
            const int id = std::uniform_int_distribution<int>(0, static_cast<int>(data->Arrows.size()) + 1)(random);
            TapArrow(id);
            std::size_t cells = 0;
            for (const auto& arrow : level->Grid->Arrows()) {
                cells += arrow->Indices.size();
                for (const std::int32_t index : arrow->Indices)
                    ASSERT_EQ(level->Grid->ArrowAt({index % data->XSize, index / data->XSize}), arrow);
            }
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
