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

namespace {

// What the level's set-up would refuse: no objectives, or objectives asking for more than the pile holds.
std::vector<std::string> SetupRefusals(const parlor::triplematch::TRMLevelData& level) {
    using namespace parlor::triplematch;
    if (level.ObjectiveDtos.empty()) return {"The level has no objectives."};
    for (const ObjectiveDto& objective : level.ObjectiveDtos) {
        if (objective.Count < 1) return {fmt::format("An objective asks for {} items.", objective.Count)};
        long long asked = 0;
        for (const ObjectiveDto& other : level.ObjectiveDtos)
            if (other.ItemType == objective.ItemType) asked += other.Count;
        const auto held = std::ranges::count(level.ItemDtos, objective.ItemType, &ItemDto::ItemType);
        if (asked > held)
            return {fmt::format("The objectives ask for {} of {}, the pile holds {}.", asked, TRMGameItemTypeName(objective.ItemType), held)};
    }
    return {};
}

}  // namespace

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
        if (refused.empty()) refused = SetupRefusals(level);
        if (!refused.empty()) return leveltools::PrintRefusal(refused);
        const TRMLevelGenerator generator(options);
        const TRMPileBoard board(level, generator.Items());
        // The burial curve has power 1: it is the level's formula difficulty, rounded.
        return leveltools::PrintSolution<TRMPileSolver, TRMLevelGenerator>(TRMPileSolver::Solve(board, options.Solver), level.TargetBurial);
    };
    return leveltools::RunLevelTool(tool, argc, argv);
}
