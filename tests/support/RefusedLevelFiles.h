#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Utilities/Guid.h"
#include "support/ShippedAssets.h"
#include "support/TempAssetFolder.h"
#include "support/TestPaths.h"

namespace parlor::test {

// Level files no game may open, kept in the fuzz corpora so the fuzzers start from them, and
// the reason each is refused for.
struct RefusedLevelFile {
    const char* name;
    const char* reason;
};

inline const std::filesystem::path LevelCorpus = std::filesystem::path(PARLOR_SOURCE_DIR) / "fuzz/corpus";

inline constexpr RefusedLevelFile ColumnSortRefusedFiles[] = {
    {"no_rods", "The level has no rods."},
    {"rod_without_slots", "Rod 2 has no slots; it can never hold a piece."},
    {"unknown_rod_type", "Unknown rod type: 99 (rod 1)"},
    {"unknown_slot_type", "Unknown rod element type: 99 (rod 0)"},
    {"unknown_item", "Unknown rod item: 99 (rod 0)"},
};

inline constexpr RefusedLevelFile ClosetSortRefusedFiles[] = {
    {"no_shelves", "The level has no shelves."},
    {"unknown_shelf_type", "Unknown shelf type: 99"},
    {"unknown_item", "Unknown game item: 99"},
    {"kind_not_in_threes", "Item2 has 2 items, which cannot all clear in runs of 3."},
    {"shelf_below_the_grid", "Shelf 1 at (0, 8) reaches outside the grid (columns 0 to 15, rows 0 to 7)"},
    {"shelf_at_int_max", "Shelf 1 at (2147483647, 0) reaches outside the grid (columns 0 to 15, rows 0 to 7)"},
    {"shelf_far_above", "Shelf 0 at (0, -2000000000) reaches outside the grid (columns 0 to 15, rows 0 to 7)"},
};

// Writes each of `files` from the corpus folder `corpus` into `folder` as a level file of `game`
// (its folder and file prefix); their level ids, in order.
inline std::vector<Guid> WriteRefusedLevels(const TempAssetFolder& folder, std::string_view game, std::string_view corpus,
                                            std::span<const RefusedLevelFile> files) {
    std::vector<Guid> ids;
    for (const RefusedLevelFile& file : files) {
        const auto level = nlohmann::json::parse(ReadText(LevelCorpus / corpus / (std::string(file.name) + ".json")));
        const std::string id = level.at("uuid");
        folder.Write("StreamingAssets/Configs/" + std::string(game) + "/" + std::string(game) + "_" + id + ".json", level.dump());
        ids.push_back(Guid::Parse(id));
    }
    return ids;
}

}  // namespace parlor::test
