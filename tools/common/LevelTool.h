#pragma once

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Core/LevelSequenceData.h"

namespace parlor::leveltools {

// The command line shared by the level tools:
//   TOOL [--count N] [--seed S] [--budget B] [--out ASSETS] [game options]
//   TOOL --solve LEVEL.json [--budget B] [game options]
// `Generator` is a level generator (Options with BaseSeed and Solver.StateBudget, Shipped(),
// GenerateSequence, Sequence, MovesText).
template <class Generator>
struct LevelTool {
    using Options = typename Generator::Options;

    // The program's name, in error messages.
    std::string Name;
    std::string Usage;
    // The game's name: its level folder, level file prefix and sequence file name.
    std::string Game;
    // Levels generated unless --count says otherwise.
    int Count = 0;
    // A game's own option: false when `arg` is not one; `value` reads its value.
    std::function<bool(const std::string& arg, const std::function<std::string()>& value, Options& options)> Option;
    // Solves the read level, prints the answer and gives the exit code.
    std::function<int(const nlohmann::json& level, const Options& options)> Solve;
};

// Prints the solver's answer for a board of difficulty `difficulty`; 0 when it was solved.
template <class Solver, class Generator>
int PrintSolution(const typename Solver::Result& result, int difficulty) {
    std::cout << Solver::StatusName(result.Outcome) << " after " << result.StatesVisited << " boards, difficulty "
              << difficulty << "\n";
    if (result.Outcome == Solver::Status::Solved)
        std::cout << result.Moves.size() << " moves: " << Generator::MovesText(result.Moves) << "\n";
    return result.Outcome == Solver::Status::Solved ? 0 : 1;
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text << '\n';
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

// Runs the tool: 0 on success, 1 on failure (or an unsolved level), 2 for an unknown argument.
template <class Generator>
int RunLevelTool(const LevelTool<Generator>& tool, int argc, char** argv) {
    typename Generator::Options options = Generator::Shipped();
    int count = tool.Count;
    std::string out;
    std::string solve;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            const std::function<std::string()> value = [&]() -> std::string {
                if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--count") count = std::stoi(value());
            else if (arg == "--seed") options.BaseSeed = std::stoi(value());
            else if (arg == "--budget") options.Solver.StateBudget = std::stoi(value());
            else if (arg == "--out") out = value();
            else if (arg == "--solve") solve = value();
            else if (!tool.Option || !tool.Option(arg, value, options)) {
                std::cerr << tool.Usage;
                return 2;
            }
        }
        if (!solve.empty()) {
            const std::filesystem::path path = solve;
            std::ifstream file(path, std::ios::binary);
            if (!file) {
                std::cerr << "cannot read " << path << "\n";
                return 1;
            }
            return tool.Solve(nlohmann::json::parse(file), options);
        }

        const Generator generator(options);
        const auto levels = generator.GenerateSequence(count);
        const auto configs = std::filesystem::path(out) / "StreamingAssets" / "Configs";
        for (const auto& level : levels) {
            const std::string id = level.Level->LevelGuid().ToString('D');
            // Flushed line by line: generating takes a while and this shows how far it got.
            std::cout << level.Level->LevelName() << "  " << id << "  seed " << level.Level->Seed() << "  "
                      << nlohmann::json(level.Label).template get<std::string>() << "  difficulty " << level.Difficulty << "  "
                      << level.Proof.StatesVisited << " boards, " << level.Proof.Moves.size()
                      << " moves: " << Generator::MovesText(level.Proof.Moves) << std::endl;
            if (!out.empty()) WriteText(configs / tool.Game / (tool.Game + "_" + id + ".json"), level.Level->ToJsonText(2));
        }
        if (!out.empty()) {
            const auto sequencePath = configs / "Sequences" / (tool.Game + "LevelsSequence.json");
            std::optional<LevelSequenceData> previous;
            if (std::ifstream existing(sequencePath, std::ios::binary); existing)
                previous = nlohmann::json::parse(existing).template get<LevelSequenceData>();
            const LevelSequenceData sequence = Generator::Sequence(levels, previous ? &*previous : nullptr);
            WriteText(sequencePath, nlohmann::json(sequence).dump(2));
        }
    } catch (const std::exception& e) {
        std::cerr << tool.Name << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace parlor::leveltools
