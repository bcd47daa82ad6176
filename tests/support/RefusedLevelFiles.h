/*
 * Lists broken level files for four games, each with the message it is refused with, and installs
 * them where a test can load them by id. A test passes one of the tables to WriteRefusedLevels,
 * which copies the corpus files into a temporary asset folder and returns their ids in table
 * order. The messages quote positions and values from the files, so a corpus file and its entry
 * have to change together.
 */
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
    // The corpus file's name without its ".json" ending.
    const char* name;
    const char* reason;
};

// Built from the source folder, so the corpus is found whatever the working directory is.
inline const std::filesystem::path LevelCorpus = std::filesystem::path(PARLOR_SOURCE_DIR) / "fuzz/corpus";

// Positions in the messages count from 0, so "Rod 2" is the third rod.
inline constexpr RefusedLevelFile ColumnSortRefusedFiles[] = {
    {"no_rods", "The level has no rods."},
    {"rod_without_slots", "Rod 2 has no slots; it can never hold a piece."},
    {"unknown_rod_type", "Unknown rod type: 99 (rod 1)"},
    {"unknown_slot_type", "Unknown rod element type: 99 (rod 0)"},
    {"unknown_item", "Unknown rod item: 99 (rod 0)"},
};

// Row 8 is the first one below a grid whose rows run from 0 to 7. The shelf at 2147483647 sits at
// the largest 32-bit int, where adding even 1 for a width would overflow. Two items of a kind
// cannot be split into runs of 3.
inline constexpr RefusedLevelFile ClosetSortRefusedFiles[] = {
    {"no_shelves", "The level has no shelves."},
    {"unknown_shelf_type", "Unknown shelf type: 99"},
    {"unknown_item", "Unknown game item: 99"},
    {"kind_not_in_threes", "Item2 has 2 items, which cannot all clear in runs of 3."},
    {"shelf_below_the_grid", "Shelf 1 at (0, 8) reaches outside the grid (columns 0 to 15, rows 0 to 7)"},
    {"shelf_at_int_max", "Shelf 1 at (2147483647, 0) reaches outside the grid (columns 0 to 15, rows 0 to 7)"},
    {"shelf_far_above", "Shelf 0 at (0, -2000000000) reaches outside the grid (columns 0 to 15, rows 0 to 7)"},
};

// Shape 48 is the first past the range of 0 to 47. A tile may use -1 to ask for a random shape,
// but the list those shapes are drawn from may not contain it. An empty board and one of blockers
// alone are refused with the same message, as both start solved.
inline constexpr RefusedLevelFile TileSortRefusedFiles[] = {
    {"shape_above_47", "Tile 2 has unknown shape 48; shapes run from 0 to 47 (or -1 for a random one)."},
    {"shape_9999", "Tile 0 has unknown shape 9999; shapes run from 0 to 47 (or -1 for a random one)."},
    {"random_shapes_minus_one", "\"random_shapes\" holds -1, which is no icon (icons run from 0 to 47)."},
    {"no_tiles_member", "The level has no \"tiles\"."},
    {"empty_tiles", "The board starts solved."},
    {"tiles_object", "tiles: expected an array, got an object"},
    {"all_blockers", "The board starts solved."},
    {"unknown_type", "Tile 2 has unknown type 99."},
    {"off_board_far", "Tile 0 at (1000000000, 0) lies off the board (columns 0 to 12, rows 0 to 14)."},
    {"off_board_int_max", "Tile 0 at (2147483647, 2147483647) lies off the board (columns 0 to 12, rows 0 to 14)."},
    {"off_board_negative", "Tile 0 at (-2, 0) lies off the board (columns 0 to 12, rows 0 to 14)."},
    {"layer_huge", "Tile 0 lies on layer 1000000; layers run from 0 to 9."},
    {"layer_negative", "Tile 0 lies on layer -1; layers run from 0 to 9."},
    {"stacked_3000", "The level has 3000 tiles; a level holds at most 560."},
};

// Kind -1 is outside the range of 0 to 325, while 99 is inside it and is refused for having no
// icon. An empty pile and an objective for an absent kind end in the same kind of message, with 0
// items held.
inline constexpr RefusedLevelFile TripleMatchRefusedFiles[] = {
    {"item_type_99", "No objective of the level has an icon in the item table, so none is left to win the level by"},
    {"item_type_minus_one", "The pile holds items of kind -1, which is no item kind (0 to 325)"},
    {"objective_count_zero", "Objective 0 (Item1) asks for 0 items; it could never be finished"},
    {"objective_count_negative", "Objective 0 (Item1) asks for -3 items; it could never be finished"},
    {"objective_count_int_max", "The objectives ask for 2147483647 items of Item1, but the level holds 3"},
    {"objective_kind_not_in_pile", "The objectives ask for 3 items of Item6, but the level holds 0"},
    {"no_items", "The objectives ask for 3 items of Item1, but the level holds 0"},
    {"no_objectives", "The level has no objectives, so it can never be won"},
    {"items_3000", "The level has 3000 items; a level holds at most 300"},
};

// Writes each of `files` from the corpus folder `corpus` into `folder` as a level file of `game`
// (its folder and file prefix); their level ids, in order.
inline std::vector<Guid> WriteRefusedLevels(const TempAssetFolder& folder, std::string_view game, std::string_view corpus,
                                            std::span<const RefusedLevelFile> files) {
    // Filled in step with `files`, so the id at position i belongs to the reason at position i.
    std::vector<Guid> ids;
    for (const RefusedLevelFile& file : files) {
        // ReadText gives "" for a file it cannot read, and parsing that throws, so a missing
        // corpus file stops the test here instead of being skipped.
        const auto level = nlohmann::json::parse(ReadText(LevelCorpus / corpus / (std::string(file.name) + ".json")));
        const std::string id = level.at("uuid");
        // The installed file is named after the level's own uuid, not its corpus name. `game`
        // appears twice, as the folder and as the prefix, while `corpus` is passed separately
        // because it only names the source folder.
        folder.Write("StreamingAssets/Configs/" + std::string(game) + "/" + std::string(game) + "_" + id + ".json", level.dump());
        ids.push_back(Guid::Parse(id));
    }
    return ids;
}

}  // namespace parlor::test
