// parlor_closetsort_levels: generates the shipped closet-sort levels, or solves one level file.
//
//   parlor_closetsort_levels [--count N] [--seed S] [--budget B] [--out ASSETS]
//       Generates the first N levels (all recipes by default), prints each with its difficulty
//       and a solution's moves, and with --out writes the level files and their sequence under
//       ASSETS/StreamingAssets/Configs.
//   parlor_closetsort_levels --solve LEVEL.json [--budget B]
//       Solves the level and prints the answer and the moves ("shelf.cell>shelf.cell").
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ClosetSortDifficulty.h"
#include "ClosetSortLevelGenerator.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelReader.h"

namespace {

using namespace parlor;
using namespace parlor::closetsort;

int Usage() {
    std::cerr << "usage: parlor_closetsort_levels [--count N] [--seed S] [--budget B] [--out ASSETS]\n"
                 "       parlor_closetsort_levels --solve LEVEL.json [--budget B]\n";
    return 2;
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text << '\n';
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

int SolveFile(const std::filesystem::path& path, const ClosetSortSolver::Options& options) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "cannot read " << path << "\n";
        return 1;
    }
    ClosetSortLevelData level;
    level.ReadJson(nlohmann::json::parse(file));
    ClosetSortLevelReader::ThrowIfInvalid(level);
    const ClosetSortLevelModel board(level.Shelves);
    const ClosetSortSolver::Result result = ClosetSortSolver::Solve(board, options);
    std::cout << ClosetSortSolver::StatusName(result.Outcome) << " after " << result.StatesVisited << " boards, difficulty "
              << ClosetSortDifficulty::Of(board).Score() << "\n";
    if (result.Outcome == ClosetSortSolver::Status::Solved)
        std::cout << result.Moves.size() << " moves: " << ClosetSortLevelGenerator::MovesText(result.Moves) << "\n";
    return result.Outcome == ClosetSortSolver::Status::Solved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    ClosetSortLevelGenerator::Options options = ClosetSortLevelGenerator::Shipped();
    int count = static_cast<int>(ClosetSortLevelRecipe::Sequence().size());
    std::string out;
    std::string solve;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            const auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--count") count = std::stoi(value());
            else if (arg == "--seed") options.BaseSeed = std::stoi(value());
            else if (arg == "--budget") options.Solver.StateBudget = std::stoi(value());
            else if (arg == "--out") out = value();
            else if (arg == "--solve") solve = value();
            else return Usage();
        }
        if (!solve.empty()) return SolveFile(solve, options.Solver);

        const ClosetSortLevelGenerator generator(options);
        const auto levels = generator.GenerateSequence(count);
        const auto configs = std::filesystem::path(out) / "StreamingAssets" / "Configs";
        for (const auto& level : levels) {
            const std::string id = level.Level->LevelGuid().ToString('D');
            std::cout << level.Level->LevelName() << "  " << id << "  seed " << level.Level->Seed() << "  "
                      << nlohmann::json(level.Label).get<std::string>() << "  difficulty " << level.Difficulty << "  "
                      << level.Proof.StatesVisited << " boards, " << level.Proof.Moves.size()
                      << " moves: " << ClosetSortLevelGenerator::MovesText(level.Proof.Moves) << std::endl;
            if (!out.empty()) WriteText(configs / "ClosetSort" / ("ClosetSort_" + id + ".json"), level.Level->ToJsonText(2));
        }
        if (!out.empty()) {
            const auto sequencePath = configs / "Sequences" / "ClosetSortLevelsSequence.json";
            std::optional<LevelSequenceData> previous;
            if (std::ifstream existing(sequencePath, std::ios::binary); existing)
                previous = nlohmann::json::parse(existing).get<LevelSequenceData>();
            const LevelSequenceData sequence = ClosetSortLevelGenerator::Sequence(levels, previous ? &*previous : nullptr);
            WriteText(sequencePath, nlohmann::json(sequence).dump(2));
        }
    } catch (const std::exception& e) {
        std::cerr << "parlor_closetsort_levels: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
