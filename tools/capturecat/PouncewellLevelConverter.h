#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"

namespace parlor::capturecat {

// Turns levels of the outside level format into capture-cat level records and writes records as
// level files. An authoring tool: the game never calls it.
//
// The outside format's keys match without regard to letter case. Its "boxes" are capture-cat
// blocks and the "block" on one of its cells is a capture-cat cat box; a cell holding both a cat
// and such a block becomes the box alone.
struct PouncewellLevelConverter {
    // The record of one outside level, under a fresh GUID of its own (with the empty one every
    // converted level would share one identity in the save's colour-variant record and in
    // analytics). Malformed input throws FieldJsonError naming where, and nothing is returned.
    static CaptureCatLevelData Load(const std::string& jsonContent);
    // The level file text: the record's identity ("uuid", "mini_game_type"), then floors, cats,
    // boxes and blocks, with an empty gimmick list for a block
    // without one and no "combined_group_id" for a single block.
    static std::string ConvertToJson(const CaptureCatLevelData& level);
    // Writes the file "ctc_NNNN.json" (at least four digits) into `outputFolder`; its path.
    static std::filesystem::path SaveLevel(const CaptureCatLevelData& level, int levelNumber, const std::filesystem::path& outputFolder);
    static std::filesystem::path SaveLevel(const CaptureCatLevelData& level, const std::filesystem::path& outputFilePath);
    // The converter's command: one outside file into `outputFolder` as level `levelNumber`. Exit
    // code 0, or 1 with the reason on `errors` and no file written.
    static int ConvertFile(const std::filesystem::path& input, int levelNumber, const std::filesystem::path& outputFolder, std::ostream& errors);
};

}  // namespace parlor::capturecat
