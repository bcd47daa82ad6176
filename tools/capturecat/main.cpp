// parlor_capturecat_levels: generates the shipped capture-cat levels, solves one level file, or
// converts a level of the outside format.
//
//   parlor_capturecat_levels [--count N] [--seed S] [--budget B] [--out ASSETS]
//       Generates the first N levels (all recipes by default), prints each with its difficulty
//       and its drags, and with --out writes the level files and their sequence
//       (CaptureCatLevelsSequence) under ASSETS/StreamingAssets/Configs.
//   parlor_capturecat_levels --solve LEVEL.json [--budget B]
//       Solves the level and prints the answer and its drags ("block:direction cells", "+waits"
//       for the spawns waited for at a box), then drags a finger can make (diagonals only past
//       two free sides) as play-script steps, or "refused:" and the reasons the checker gives.
//   parlor_capturecat_levels --convert OUTSIDE.json NUMBER FOLDER
//       Writes the outside level as FOLDER/ctc_NNNN.json; malformed input writes nothing.
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CtcLevelChecker.h"
#include "CtcLevelGenerator.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxSpawnController.h"
#include "LevelTool.h"
#include "PouncewellLevelConverter.h"

int main(int argc, char** argv) {
    using namespace parlor;
    using namespace parlor::capturecat;
    const std::string usage =
        "usage: parlor_capturecat_levels [--count N] [--seed S] [--budget B] [--out ASSETS]\n"
        "       parlor_capturecat_levels --solve LEVEL.json [--budget B]\n"
        "       parlor_capturecat_levels --convert OUTSIDE.json NUMBER FOLDER\n";
    if (argc > 1 && std::string(argv[1]) == "--convert") {
        if (argc != 5) {
            std::cerr << usage;
            return 2;
        }
        int number = 0;
        try {
            number = leveltools::WholeNumber("--convert", argv[3], 0);
        } catch (const leveltools::ArgumentError& e) {
            std::cerr << "parlor_capturecat_levels: " << e.what() << "\n" << usage;
            return 2;
        }
        return PouncewellLevelConverter::ConvertFile(argv[2], number, argv[4], std::cerr);
    }
    leveltools::LevelTool<CtcLevelGenerator> tool;
    tool.Name = "parlor_capturecat_levels";
    tool.Usage = usage;
    tool.Game = "CaptureCat";
    tool.Count = static_cast<int>(CtcLevelRecipe::Sequence().size());
    tool.Solve = [](const nlohmann::json& json, const CtcLevelGenerator::Options& options) {
        // Another game's record lacks this game's lists: its game is named before they are read.
        CaptureCatLevelData level;
        level.AbstractMiniGameLevelData::ReadJson(json);
        std::vector<std::string> refused = leveltools::OtherGame(level.Minigame(), {MiniGameType::CaptureCat});
        if (!refused.empty()) return leveltools::PrintRefusal(refused);
        level.ReadJson(json);
        refused = CtcLevelChecker::Check(level, CtcLevelChecker::ShippedCatalog());
        if (!refused.empty()) return leveltools::PrintRefusal(refused);
        const CtcSolver::Result result = CtcSolver::Solve(level, options.Solver);
        const int status = leveltools::PrintSolution<CtcSolver, CtcLevelGenerator>(result, CtcLevelGenerator::Difficulty(level, result));
        // Drags a finger can make, as play-script steps, for a script that plays the level.
        const CtcSolver::Result playable = CtcSolver::Solve(level, options.Solver, CtcSolver::Diagonals::BothSidesFree);
        if (playable.Outcome == CtcSolver::Status::Solved)
            std::cout << CtcSolver::PlayScriptDrags(level, playable.Moves, CtcCatBoxSpawnController::DefaultSpawnDelayFrames);
        return status;
    };
    return leveltools::RunLevelTool(tool, argc, argv);
}
