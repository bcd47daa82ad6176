// parlor_tablesort_levels: generates the shipped table-sort levels, or solves one level file.
//
//   parlor_tablesort_levels [--count N] [--seed S] [--budget B] [--out ASSETS]
//       Generates the first N levels (all recipes by default), prints each with its difficulty
//       and a solution's taps, and with --out writes the level files and their sequence under
//       ASSETS/StreamingAssets/Configs.
//   parlor_tablesort_levels --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T]
//       Solves the level and prints the answer and the taps ("x,y", row 0 at the top), or
//       "refused:" and the reasons for a level the game or the level checker would refuse or
//       that starts solved or lost. A search past M MiB (1024) or T seconds (60) answers unknown.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelValidator.h"
#include "LevelTool.h"
#include "TableSortDifficulty.h"
#include "TableSortLevelChecker.h"
#include "TableSortLevelGenerator.h"

int main(int argc, char** argv) {
    using namespace parlor;
    using namespace parlor::tablesort;
    leveltools::LevelTool<TableSortLevelGenerator> tool;
    tool.Name = "parlor_tablesort_levels";
    tool.Usage = "usage: parlor_tablesort_levels [--count N] [--seed S] [--budget B] [--out ASSETS]\n"
                 "       parlor_tablesort_levels --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T]\n";
    tool.Game = "TableSort";
    tool.Count = static_cast<int>(TableSortLevelRecipe::Sequence().size());
    tool.Solve = [](const nlohmann::json& json, const TableSortLevelGenerator::Options& options) {
        TableSortLevelData level;
        level.ReadJson(json);
        std::vector<std::string> refused = leveltools::OtherGame(level.Minigame(), {MiniGameType::TableSort});
        if (refused.empty()) refused = TableSortLevelValidator::Validate(level);
        if (refused.empty()) refused = TableSortLevelChecker::Check(level);
        if (!refused.empty()) return leveltools::PrintRefusal(refused);
        const TableSortLevel model(level.Width, level.Height, level.FrameId, level.Cells);
        const TableSortBoard board(model);
        if (refused = leveltools::StartRefusals(board); !refused.empty()) return leveltools::PrintRefusal(refused);
        return leveltools::PrintSolution<TableSortSolver, TableSortLevelGenerator>(TableSortSolver::Solve(board, options.Solver),
                                                                                    TableSortDifficulty::Of(model).Score());
    };
    return leveltools::RunLevelTool(tool, argc, argv);
}
