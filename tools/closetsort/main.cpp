// parlor_closetsort_levels: generates the shipped closet-sort levels, or solves one level file.
//
//   parlor_closetsort_levels [--count N] [--seed S] [--budget B] [--out ASSETS]
//       Generates the first N levels (all recipes by default), prints each with its difficulty
//       and a solution's moves, and with --out writes the level files and their sequence under
//       ASSETS/StreamingAssets/Configs.
//   parlor_closetsort_levels --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T]
//       Solves the level and prints the answer and the moves ("shelf.cell>shelf.cell"), or
//       "refused:" and the reasons for a level the game would refuse or that starts solved or
//       lost. A search past M MiB (1024) or T seconds (60) answers unknown.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClosetSortDifficulty.h"
#include "ClosetSortLevelGenerator.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelValidator.h"
#include "LevelTool.h"

int main(int argc, char** argv) {
    using namespace parlor;
    using namespace parlor::closetsort;
    leveltools::LevelTool<ClosetSortLevelGenerator> tool;
    tool.Name = "parlor_closetsort_levels";
    tool.Usage = "usage: parlor_closetsort_levels [--count N] [--seed S] [--budget B] [--out ASSETS]\n"
                 "       parlor_closetsort_levels --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T]\n";
    tool.Game = "ClosetSort";
    tool.Count = static_cast<int>(ClosetSortLevelRecipe::Sequence().size());
    tool.Solve = [](const nlohmann::json& json, const ClosetSortLevelGenerator::Options& options) {
        ClosetSortLevelData level;
        level.ReadJson(json);
        std::vector<std::string> refused = leveltools::OtherGame(level.Minigame(), {MiniGameType::ClosetSort});
        if (refused.empty()) refused = ClosetSortLevelValidator::Validate(level);
        if (!refused.empty()) return leveltools::PrintRefusal(refused);
        const ClosetSortLevelModel board(level.Shelves);
        if (refused = leveltools::StartRefusals(board); !refused.empty()) return leveltools::PrintRefusal(refused);
        return leveltools::PrintSolution<ClosetSortSolver, ClosetSortLevelGenerator>(ClosetSortSolver::Solve(board, options.Solver),
                                                                                      ClosetSortDifficulty::Of(board).Score());
    };
    return leveltools::RunLevelTool(tool, argc, argv);
}
