// parlor_arrowsaway_levels: generates the shipped arrows-away levels, or solves one level file.
//
//   parlor_arrowsaway_levels [--count N] [--seed S] [--out ASSETS]
//       Generates the first N levels (all recipes by default), prints each with its difficulty
//       and a launch order, and with --out writes the level files and their sequence
//       (ARALevelsSequence) under ASSETS/StreamingAssets/Configs.
//   parlor_arrowsaway_levels --solve LEVEL.json
//       Solves the level and prints the answer and a launch order (arrow ids), the self-blocked
//       arrow or the cycle of an unsolvable level, or "refused:" and the reasons for a file that
//       is no arrows-away level or would break the grid.
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ARALevelGenerator.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelValidator.h"
#include "LevelTool.h"

int main(int argc, char** argv) {
    using namespace parlor;
    using namespace parlor::arrowsaway;
    leveltools::LevelTool<ARALevelGenerator> tool;
    tool.Name = "parlor_arrowsaway_levels";
    tool.Usage = "usage: parlor_arrowsaway_levels [--count N] [--seed S] [--out ASSETS]\n"
                 "       parlor_arrowsaway_levels --solve LEVEL.json\n";
    tool.Game = "ArrowsAway";
    tool.SequenceName = "ARALevelsSequence";
    tool.Count = static_cast<int>(ARALevelRecipe::Sequence().size());
    tool.Solve = [](const nlohmann::json& json, const ARALevelGenerator::Options&) {
        ARALevelData level;
        level.ReadJson(json);
        std::vector<std::string> refused = leveltools::OtherGame(level.Minigame(), {MiniGameType::ArrowsAway});
        if (refused.empty()) refused = ARALevelValidator::Validate(level);
        if (!refused.empty()) return leveltools::PrintRefusal(refused);
        const ARASolver::Result result = ARASolver::Solve(level);
        if (result.Outcome == ARASolver::Status::Unsolvable) std::cout << "unsolvable: " << result.Reason << "\n";
        return leveltools::PrintSolution<ARASolver, ARALevelGenerator>(result, ARALevelGenerator::Difficulty(level, result));
    };
    return leveltools::RunLevelTool(tool, argc, argv);
}
