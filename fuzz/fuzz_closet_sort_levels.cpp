// Feeds arbitrary text as a closet-sort level file through the checking reader, then plays every
// level the check accepts. Nothing may crash or hang; a level the validator accepts must set up;
// items leave the board only by whole runs of three; a refused move changes nothing; a board is
// never solved and failed at once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelValidator.h"

namespace {

using namespace parlor;
using namespace parlor::closetsort;

std::map<int, int> ItemsByKind(const ClosetSortLevelModel& board) {
    std::map<int, int> counts;
    for (const auto& shelf : board.Shelves())
        for (const auto& cell : shelf.Items())
            if (!cell.IsEmpty()) ++counts[static_cast<int>(cell.Data.Id)];
    return counts;
}

void Play(ClosetSortLevelModel board, const std::uint8_t* data, std::size_t size) {
    const int shelves = static_cast<int>(board.Shelves().size()) + 1;  // one past the end too
    for (std::size_t i = 0; i + 3 < size && i < 512; i += 4) {
        if (board.IsLevelSolved() && board.IsLevelFailed()) std::abort();
        const Vector2Int from{data[i] % (shelves + 1) - 1, data[i + 1] % 5 - 1};
        const Vector2Int to{data[i + 2] % (shelves + 1) - 1, data[i + 3] % 5 - 1};
        const auto before = ItemsByKind(board);
        const ClosetSortLevelModel unchanged = board;
        std::vector<MoveData> steps;
        ShelfElement replaced;
        bool interactable = false;
        if (!board.MoveFromTo(from, to, steps, replaced, interactable)) {
            if (!(board == unchanged)) std::abort();
            continue;
        }
        const auto after = ItemsByKind(board);
        for (const auto& [kind, count] : before) {
            const auto it = after.find(kind);
            const int left = it == after.end() ? 0 : it->second;
            if (left > count || (count - left) % ShelfModel::RunLength != 0) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return 0;
    ClosetSortLevelData level;
    try {
        level.ReadJson(json);
    } catch (const std::exception&) {
        return 0;  // not a level record
    }
    if (!ClosetSortLevelValidator::Validate(level).empty()) return 0;  // refused, with a reason
    Play(ClosetSortLevelModel(level.Shelves), data, size);
    return 0;
}
