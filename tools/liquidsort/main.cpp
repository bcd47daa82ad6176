// parlor_liquidsort_levels: generates the shipped liquid-sort levels, or solves one level file.
//
//   parlor_liquidsort_levels [--count N] [--seed S] [--budget B] [--out ASSETS]
//       Generates the first N levels (all recipes by default), prints each with its difficulty
//       and a solution's pours, and with --out writes the level files and their sequence under
//       ASSETS/StreamingAssets/Configs.
//   parlor_liquidsort_levels --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T]
//       Solves the level as the game sets it up and prints the answer and the pours, or
//       "refused:" and the reason for a level the game would refuse or that starts solved or
//       lost. A search past M MiB (1024) or T seconds (60) answers unknown.
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelTool.h"
#include "LiquidSortDifficulty.h"
#include "LiquidSortLevelGenerator.h"

int main(int argc, char** argv) {
    using namespace parlor;
    using namespace parlor::liquidsort;
    using Options = LiquidSortLevelGenerator::Options;
    leveltools::LevelTool<LiquidSortLevelGenerator> tool;
    tool.Name = "parlor_liquidsort_levels";
    tool.Usage = "usage: parlor_liquidsort_levels [--count N] [--seed S] [--budget B] [--out ASSETS]\n"
                 "       parlor_liquidsort_levels --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T]\n";
    tool.Game = "LiquidSort";
    tool.Count = static_cast<int>(LiquidSortLevelRecipe::Sequence().size());
    tool.Solve = [](const nlohmann::json& json, const Options& options) {
        LiquidSortLevelData level;
        level.ReadJson(json);
        std::vector<std::string> refused = leveltools::OtherGame(level.Minigame(), {MiniGameType::LiquidSort});
        if (!refused.empty()) return leveltools::PrintRefusal(refused);
        std::string reason;
        const std::optional<LiquidSortBoard> board = LiquidSortBoard::FromLevel(level, reason);
        if (!board) return leveltools::PrintRefusal({reason});
        if (refused = leveltools::StartRefusals(*board); !refused.empty()) return leveltools::PrintRefusal(refused);
        return leveltools::PrintSolution<LiquidSortSolver, LiquidSortLevelGenerator>(LiquidSortSolver::Solve(*board, options.Solver),
                                                                                      LiquidSortDifficulty::Of(*board).Score());
    };
    return leveltools::RunLevelTool(tool, argc, argv);
}
