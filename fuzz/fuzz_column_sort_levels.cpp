// Feeds arbitrary text as a column-sort level file through the checking reader, then sets up and
// plays every level the check accepts. Nothing may crash; a level the validator accepts must set
// up; moves and undo keep every piece; a board is never solved and failed at once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelReader.h"

namespace {

using namespace parlor::columnsort;

std::map<int, int> PiecesByColor(const ColumnSortLevelModel& model) {
    std::map<int, int> counts;
    for (const auto& rod : model.Rods())
        for (const auto& piece : rod.Items()) ++counts[static_cast<int>(piece.ItemData.Color)];
    return counts;
}

void Play(ColumnSortLevelModel model, const std::uint8_t* data, std::size_t size) {
    const auto pieces = PiecesByColor(model);
    const int rods = static_cast<int>(model.Rods().size()) + 1;  // one past the end too
    for (std::size_t i = 0; i + 1 < size && i < 256; i += 2) {
        if (model.IsLevelSolved() && model.IsLevelFailed()) std::abort();
        const int from = data[i] % (rods + 1) - 1;
        const int to = data[i + 1] % (rods + 1) - 1;
        if (data[i] == 0xFF) {
            int rodIndex = 0, extraIndex = 0;
            RodDataModel rod;
            model.TryAddExtraRod(rodIndex, extraIndex, rod);
            continue;
        }
        const bool allowed = model.CanMoveFromTo(from, to);
        MoveData move;
        RodType type;
        if (model.MoveFromTo(from, to, move, type) != allowed) std::abort();
        if (allowed && (data[i + 1] & 1)) model.UndoMove(from, to, move.MovedCount);
        if (PiecesByColor(model) != pieces) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return 0;
    std::shared_ptr<ColumnSortLevelData> level;
    try {
        level = ColumnSortLevelReader::Read(json);
    } catch (const std::exception&) {
        return 0;  // refused, with a reason
    }
    // Accepted: the set-up must succeed, with and without the colour order.
    Play(ColumnSortLevelModel::CreateForLevel(*level, true), data, size);
    Play(ColumnSortLevelModel::CreateForLevel(*level, false), data, size);
    return 0;
}
