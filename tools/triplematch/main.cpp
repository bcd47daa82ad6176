// parlor_triplematch_levels: generates the shipped triple-match levels, or solves one level file.
//
//   parlor_triplematch_levels [--count N] [--seed S] [--budget B] [--out ASSETS]
//       Generates the first N levels (all recipes by default), prints each with its difficulty
//       and a solution's collects, and with --out writes the level files and their sequence
//       under ASSETS/StreamingAssets/Configs.
//   parlor_triplematch_levels --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T]
//       Solves the level's pile and prints the answer and the collects (indices into the
//       level's "items"), or "refused:" and the reason for a file that is no triple-match level
//       or that the set-up would refuse. A search past M MiB (1024) or T seconds (60) answers
//       unknown.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "LevelTool.h"
#include "TRMLevelGenerator.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelValidator.h"

int main(int argc, char** argv) {
    using namespace parlor;
    using namespace parlor::triplematch;
    leveltools::LevelTool<TRMLevelGenerator> tool;
    tool.Name = "parlor_triplematch_levels";
    tool.Usage = "usage: parlor_triplematch_levels [--count N] [--seed S] [--budget B] [--out ASSETS]\n"
                 "       parlor_triplematch_levels --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T]\n";
    tool.Game = "TripleMatch";
    tool.Count = static_cast<int>(TRMLevelRecipe::Sequence().size());
    tool.Solve = [](const nlohmann::json& json, const TRMLevelGenerator::Options& options) {
        TRMLevelData level;
        level.ReadJson(json);
        std::vector<std::string> refused = leveltools::OtherGame(level.Minigame(), {MiniGameType::TripleMatch});
        if (refused.empty()) refused = TRMLevelValidator::Validate(level);
        if (!refused.empty()) return leveltools::PrintRefusal(refused);
        const TRMLevelGenerator generator(options);
        const auto listed = [&generator](TRMGameItemType kind) {
            TRMGameItemsEditorConfig::GameItemEditorData data;
            return generator.Items().TryGet(kind, data);
        };
        refused = TRMLevelValidator::ValidateShown(level, listed, listed);
        if (!refused.empty()) return leveltools::PrintRefusal(refused);
        const TRMPileBoard board(level, generator.Items());
        // The burial curve has power 1: it is the level's formula difficulty, rounded.
        return leveltools::PrintSolution<TRMPileSolver, TRMLevelGenerator>(TRMPileSolver::Solve(board, options.Solver), level.TargetBurial);
    };
    return leveltools::RunLevelTool(tool, argc, argv);
}
