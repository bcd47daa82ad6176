// parlor_columnsort_levels: generates the shipped column-sort levels, or solves one level file.
//
//   parlor_columnsort_levels [--count N] [--seed S] [--budget B] [--out ASSETS]
//       Generates the first N levels (all recipes by default), prints each with its difficulty
//       and a solution's moves, and with --out writes the level files and their sequence under
//       ASSETS/StreamingAssets/Configs.
//   parlor_columnsort_levels --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T] [--extra-rods N]
//       Solves the level as the game sets it up and prints the answer and the moves, or
//       "refused:" and the reasons for a level the game would refuse or that starts solved or
//       lost. A search past M MiB (1024) or T seconds (60) answers unknown.
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ColumnSortDifficulty.h"
#include "ColumnSortLevelGenerator.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelValidator.h"
#include "LevelTool.h"

int main(int argc, char** argv) {
    using namespace parlor;
    using namespace parlor::columnsort;
    using Options = ColumnSortLevelGenerator::Options;
    leveltools::LevelTool<ColumnSortLevelGenerator> tool;
    tool.Name = "parlor_columnsort_levels";
    tool.Usage = "usage: parlor_columnsort_levels [--count N] [--seed S] [--budget B] [--out ASSETS]\n"
                 "       parlor_columnsort_levels --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T] [--extra-rods N]\n";
    tool.Game = "ColumnSort";
    tool.Count = static_cast<int>(ColumnSortLevelRecipe::Sequence().size());
    tool.Option = [](const std::string& arg, const std::function<std::string()>& value, Options& options) {
        if (arg != "--extra-rods") return false;
        options.Solver.ExtraRods = leveltools::WholeNumber(arg, value(), 0, ColumnSortLevelModel::MaxExtraRodCount);
        return true;
    };
    tool.Solve = [](const nlohmann::json& json, const Options& options) {
        ColumnSortLevelData level;
        level.ReadJson(json);
        std::vector<std::string> refused = leveltools::OtherGame(level.Minigame(), {MiniGameType::ColumnSort, MiniGameType::ColumnSortExt});
        if (refused.empty()) refused = ColumnSortLevelValidator::Validate(level);
        if (!refused.empty()) return leveltools::PrintRefusal(refused);
        const ColumnSortLevelModel board = ColumnSortLevelModel::CreateForLevel(level, true);
        if (refused = leveltools::StartRefusals(board); !refused.empty()) return leveltools::PrintRefusal(refused);
        return leveltools::PrintSolution<ColumnSortSolver, ColumnSortLevelGenerator>(ColumnSortSolver::Solve(board, options.Solver),
                                                                                      ColumnSortDifficulty::Of(board).Score());
    };
    return leveltools::RunLevelTool(tool, argc, argv);
}
