// parlor_columnsort_levels: generates the shipped column-sort levels, or solves one level file.
//
//   parlor_columnsort_levels [--count N] [--seed S] [--budget B] [--out ASSETS]
//       Generates the first N levels (all recipes by default), prints each with its difficulty
//       and a solution's moves, and with --out writes the level files and their sequence under
//       ASSETS/StreamingAssets/Configs.
//   parlor_columnsort_levels --solve LEVEL.json [--budget B] [--extra-rods N]
//       Solves the level as the game sets it up and prints the answer and the moves.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ColumnSortDifficulty.h"
#include "ColumnSortLevelGenerator.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelValidator.h"

namespace {

using namespace parlor;
using namespace parlor::columnsort;

int Usage() {
    std::cerr << "usage: parlor_columnsort_levels [--count N] [--seed S] [--budget B] [--out ASSETS]\n"
                 "       parlor_columnsort_levels --solve LEVEL.json [--budget B] [--extra-rods N]\n";
    return 2;
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text << '\n';
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

int SolveFile(const std::filesystem::path& path, const ColumnSortSolver::Options& options) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "cannot read " << path << "\n";
        return 1;
    }
    ColumnSortLevelData level;
    level.ReadJson(nlohmann::json::parse(file));
    for (const std::string& reason : ColumnSortLevelValidator::Validate(level)) std::cout << "refused: " << reason << "\n";
    const ColumnSortLevelModel board = ColumnSortLevelModel::CreateForLevel(level, true);
    const ColumnSortSolver::Result result = ColumnSortSolver::Solve(board, options);
    std::cout << ColumnSortSolver::StatusName(result.Outcome) << " after " << result.StatesVisited << " boards, difficulty "
              << ColumnSortDifficulty::Of(board).Score() << "\n";
    if (result.Outcome == ColumnSortSolver::Status::Solved)
        std::cout << result.Moves.size() << " moves: " << ColumnSortLevelGenerator::MovesText(result.Moves) << "\n";
    return result.Outcome == ColumnSortSolver::Status::Solved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    ColumnSortLevelGenerator::Options options = ColumnSortLevelGenerator::Shipped();
    int count = static_cast<int>(ColumnSortLevelRecipe::Sequence().size());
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
            else if (arg == "--extra-rods") options.Solver.ExtraRods = std::stoi(value());
            else if (arg == "--out") out = value();
            else if (arg == "--solve") solve = value();
            else return Usage();
        }
        if (!solve.empty()) return SolveFile(solve, options.Solver);

        const ColumnSortLevelGenerator generator(options);
        const auto levels = generator.GenerateSequence(count);
        const auto configs = std::filesystem::path(out) / "StreamingAssets" / "Configs";
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const auto& level = levels[i];
            const std::string id = level.Level->LevelGuid().ToString('D');
            std::cout << level.Level->LevelName() << "  " << id << "  seed " << level.Level->Seed() << "  "
                      << nlohmann::json(level.Label).get<std::string>() << "  difficulty " << level.Difficulty << "  "
                      << level.Proof.StatesVisited << " boards, " << level.Proof.Moves.size()
                      << " moves: " << ColumnSortLevelGenerator::MovesText(level.Proof.Moves) << "\n";
            if (!out.empty()) WriteText(configs / "ColumnSort" / ("ColumnSort_" + id + ".json"), level.Level->ToJsonText(2));
        }
        if (!out.empty()) {
            const auto sequencePath = configs / "Sequences" / "ColumnSortLevelsSequence.json";
            std::optional<LevelSequenceData> previous;
            if (std::ifstream existing(sequencePath, std::ios::binary); existing)
                previous = nlohmann::json::parse(existing).get<LevelSequenceData>();
            const LevelSequenceData sequence = ColumnSortLevelGenerator::Sequence(levels, previous ? &*previous : nullptr);
            WriteText(sequencePath, nlohmann::json(sequence).dump(2));
        }
    } catch (const std::exception& e) {
        std::cerr << "parlor_columnsort_levels: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
