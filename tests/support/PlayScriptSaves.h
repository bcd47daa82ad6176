#pragma once

#include <filesystem>
#include <string>

namespace parlor::test {

// A player's save from tests/fixtures/Saves/PlayScripts as the data folder's save, for the play
// scripts that start further on than a new player: "closet_sort_unlocked.json" (five column-sort
// levels won, closet sort unlocked), "liquid_sort_unlocked.json" (thirty won, the games up to
// liquid sort unlocked), "tile_sort_sixth_level.json" (the same, tile sort at its sixth level, the
// first with boosters), "triple_match_unlocked.json" and "triple_match_second_level.json" (nine
// table-sort levels won, triple match unlocked at its first or its second level),
// "triple_match_level_4.json" and "triple_match_level_27.json" (the same at its 4th or 27th
// level), "capture_cat_unlocked.json" and "capture_cat_sixth_level.json" (the same with capture cat unlocked
// at its first or its sixth level). The folder is made when missing.
void InstallPlayScriptSave(const std::string& name, const std::filesystem::path& dataFolder);

// Moves the game's progression (its `MiniGameType` number) in the data folder's save to the
// level of `levelIndex`; throws when the save has no progression of that game.
void SetSavedLevelIndex(const std::filesystem::path& dataFolder, int miniGameType, int levelIndex);
// Sets how much of the resource (its config's 32-digit id) the data folder's save holds.
void SetSavedResource(const std::filesystem::path& dataFolder, const std::string& resource, int amount);

}  // namespace parlor::test
