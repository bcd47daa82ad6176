// parlor_tilesort_levels: generates the shipped tile-sort levels, or solves one level file.
//
//   parlor_tilesort_levels [--count N] [--seed S] [--budget B] [--out ASSETS]
//       Generates the first N levels (all recipes by default), prints each with its difficulty
//       and a solution's taps, and with --out writes the level files and their sequence under
//       ASSETS/StreamingAssets/Configs.
//   parlor_tilesort_levels --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T]
//       Solves the board the game builds from the level (its seeded fill) and prints the answer
//       and the taps (tile ids in the grid's order), or "refused:" and the reason for a level
//       the game would refuse or that starts solved or lost. A search past M MiB (1024) or T
//       seconds (60) answers unknown.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelTool.h"
#include "TileSortDifficulty.h"
#include "TileSortLevelGenerator.h"
#include "Game/Minigames/TileSort/TileSortLevelValidator.h"

int main(int argc, char** argv) {
    using namespace parlor;
    using namespace parlor::tilesort;
    leveltools::LevelTool<TileSortLevelGenerator> tool;
    tool.Name = "parlor_tilesort_levels";
    tool.Usage = "usage: parlor_tilesort_levels [--count N] [--seed S] [--budget B] [--out ASSETS]\n"
                 "       parlor_tilesort_levels --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T]\n";
    tool.Game = "TileSort";
    tool.Count = static_cast<int>(TileSortLevelRecipe::Sequence().size());
    tool.Solve = [](const nlohmann::json& json, const TileSortLevelGenerator::Options& options) {
        auto level = std::make_shared<TileSortLevelData>();
        level->ReadJson(json);
        std::vector<std::string> refused = leveltools::OtherGame(level->Minigame(), {MiniGameType::TileSort});
        if (!refused.empty()) return leveltools::PrintRefusal(refused);
        if (refused = TileSortLevelValidator::Validate(*level); !refused.empty()) return leveltools::PrintRefusal(refused);
        std::optional<TileGrid> board;
        try {
            board.emplace(TileGrid::CreateForLevel(level));
        } catch (const std::logic_error& e) {
            return leveltools::PrintRefusal({e.what()});
        }
        if (refused = leveltools::StartRefusals(*board); !refused.empty()) return leveltools::PrintRefusal(refused);
        return leveltools::PrintSolution<TileSortSolver, TileSortLevelGenerator>(TileSortSolver::Solve(*board, options.Solver),
                                                                                  TileSortDifficulty::Of(*board).Score());
    };
    return leveltools::RunLevelTool(tool, argc, argv);
}
