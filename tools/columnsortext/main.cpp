// parlor_columnsortext_levels: generates the shipped levels of the extended column sort, or
// solves one level file by its rules.
//
//   parlor_columnsortext_levels [--count N] [--seed S] [--budget B] [--out ASSETS]
//       Generates the first N levels (all recipes by default), prints each with its difficulty
//       and a solution's moves, and with --out writes the level files and their sequence under
//       ASSETS/StreamingAssets/Configs.
//   parlor_columnsortext_levels --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T]
//       Solves the level as the game sets it up and prints the answer and the moves, or
//       "refused:" and the reasons for a level the game would refuse or that starts solved or
//       stuck. A search past M MiB (1024) or T seconds (60) answers unknown.
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ColumnSortDifficulty.h"
#include "ColumnSortExtLevelGenerator.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelValidator.h"
#include "LevelTool.h"

int main(int argc, char** argv) {
    using namespace parlor;
    using namespace parlor::columnsortext;
    leveltools::LevelTool<ColumnSortExtLevelGenerator> tool;
    tool.Name = "parlor_columnsortext_levels";
    tool.Usage = "usage: parlor_columnsortext_levels [--count N] [--seed S] [--budget B] [--out ASSETS]\n"
                 "       parlor_columnsortext_levels --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T]\n";
    tool.Game = "ColumnSortExt";
    tool.Count = static_cast<int>(ColumnSortExtLevelRecipe::Sequence().size());
    tool.Solve = [](const nlohmann::json& json, const ColumnSortExtLevelGenerator::Options& options) {
        columnsort::ColumnSortLevelData level;
        level.ReadJson(json);
        std::vector<std::string> refused = leveltools::OtherGame(level.Minigame(), {MiniGameType::ColumnSortExt, MiniGameType::ColumnSort});
        if (refused.empty()) refused = columnsort::ColumnSortLevelValidator::Validate(level);
        if (!refused.empty()) return leveltools::PrintRefusal(refused);
        std::string reason;
        const std::optional<ColumnSortExtBoard> board = ColumnSortExtBoard::FromLevel(level, reason);
        if (!board) return leveltools::PrintRefusal({reason});
        if (refused = leveltools::StartRefusals(*board); !refused.empty()) return leveltools::PrintRefusal(refused);
        return leveltools::PrintSolution<ColumnSortExtSolver, ColumnSortExtLevelGenerator>(
            ColumnSortExtSolver::Solve(*board, options.Solver),
            columnsort::ColumnSortDifficulty::Of(columnsort::ColumnSortLevelModel::CreateForLevel(level, true)).Score());
    };
    return leveltools::RunLevelTool(tool, argc, argv);
}
