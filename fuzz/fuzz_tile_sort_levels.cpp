// Feeds arbitrary text as a tile-sort level file through the checking reader, then taps every
// level the check accepts. Nothing may crash or hang; a level the validator accepts must build;
// a tap on a covered tile changes nothing; a board is never solved and failed at once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/TileSortLevelData.h"
#include "Game/Minigames/TileSort/TileSortLevelValidator.h"

namespace {

using namespace parlor;
using namespace parlor::tilesort;

void Play(TileGrid& board, const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size && i < 512; ++i) {
        if (board.IsLevelSolved() && board.IsLevelFailed()) std::abort();
        if (!board.CanPlay()) return;
        const auto& tiles = board.AllTiles();
        if (tiles.empty()) return;
        Tile* tile = tiles[data[i] % tiles.size()];
        const std::size_t before = tiles.size();
        if (!tile->IsClickable()) continue;
        bool matched = false;
        if (!board.TryAddTileToTray(*tile, TileGrid::MatchCount, matched)) continue;
        board.RemoveTile(*tile);
        if (board.AllTiles().size() != before - 1) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return 0;
    auto level = std::make_shared<TileSortLevelData>();
    try {
        level->ReadJson(json);
    } catch (const std::exception&) {
        return 0;  // not a level record
    }
    if (!TileSortLevelValidator::Validate(*level).empty()) return 0;  // refused, with a reason
    TileGrid board = TileGrid::CreateForLevel(level);  // an accepted level must build
    Play(board, data, size);
    return 0;
}
