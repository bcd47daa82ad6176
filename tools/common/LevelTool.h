#pragma once

#include <cerrno>
#include <chrono>
#include <cstring>
#include <charconv>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Game/Core/LevelSequenceData.h"
#include "Game/Core/Levels/LevelRefusal.h"
#include "Game/Core/MiniGameType.h"
#include "Utilities/Serialization/FieldJsonError.h"
#include "engine/assets/TextFile.h"

namespace parlor::leveltools {

// The command line shared by the level tools:
//   TOOL [--count N] [--seed S] [--budget B] [--out ASSETS] [game options]
//   TOOL --solve LEVEL.json [--budget B] [--memory-mb M] [--seconds T] [game options]
// `Generator` is a level generator (Options with BaseSeed and Solver, Shipped(),
// GenerateSequence, Sequence, MovesText).
template <class Generator>
struct LevelTool {
    using Options = typename Generator::Options;

    // The program's name, in error messages.
    std::string Name;
    std::string Usage;
    // The game's name: its level folder, level file prefix and sequence file name.
    std::string Game;
    // The sequence's name and file name when it is not Game + "LevelsSequence".
    std::string SequenceName;
    // Levels generated unless --count says otherwise.
    int Count = 0;
    // A game's own option: false when `arg` is not one; `value` reads its value.
    std::function<bool(const std::string& arg, const std::function<std::string()>& value, Options& options)> Option;
    // Solves the read level, prints the answer and gives the exit code.
    std::function<int(const nlohmann::json& level, const Options& options)> Solve;
};

// A hand-made level is a few kilobytes; more is not a level the game ships.
inline constexpr std::size_t MaxLevelFileBytes = std::size_t{1} << 20;

// An option without its value, or with a value that does not fit it: exit code 2.
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The value of option `arg` as a whole number from `least` to `most`; ArgumentError otherwise.
inline int WholeNumber(const std::string& arg, const std::string& text, int least, int most = std::numeric_limits<int>::max()) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || at != end || number < least || number > most)
        throw ArgumentError(fmt::format("{} takes a whole number from {} to {}, not \"{}\"", arg, least, most, text));
    return number;
}

// Prints why the level is refused, one reason a line; the exit code 1.
inline int PrintRefusal(const std::vector<std::string>& reasons) {
    for (const std::string& reason : reasons) std::cout << "refused: " << reason << "\n";
    return 1;
}

// Why a record read from a file of another game is no level of this tool's: the game's level
// folders hold one game each, and another game's record reads as an empty board here.
inline std::vector<std::string> OtherGame(MiniGameType found, std::initializer_list<MiniGameType> own) {
    for (const MiniGameType type : own)
        if (found == type) return {};
    return {LevelRefusal::OtherGameMessage(found, *own.begin())};
}

// Why a board the game would open is no level to solve: the generator drops such boards too.
template <class Board>
std::vector<std::string> StartRefusals(const Board& board) {
    if (board.IsLevelSolved()) return {LevelRefusal::StartsSolvedMessage};
    if (board.IsLevelFailed()) return {LevelRefusal::StartsLostMessage};
    return {};
}

// Prints the solver's answer for a board of difficulty `difficulty`; 0 when it was solved.
template <class Solver, class Generator>
int PrintSolution(const typename Solver::Result& result, int difficulty) {
    std::cout << Solver::StatusName(result.Outcome) << " after " << result.StatesVisited << " boards, difficulty " << difficulty;
    if (result.Outcome == Solver::Status::Unknown) {
        // The tools stop a search only for their time limit.
        const bool timedOut = result.StoppedBy == Solver::Limit::Stopped;
        std::cout << " (" << (timedOut ? std::string_view("time limit") : SearchLimitName(result.StoppedBy)) << ")";
    }
    std::cout << "\n";
    if (result.Outcome == Solver::Status::Solved)
        std::cout << result.Moves.size() << " moves: " << Generator::MovesText(result.Moves) << "\n";
    return result.Outcome == Solver::Status::Solved ? 0 : 1;
}

// Writes only a regular file, as --solve reads only one: a FIFO would hang the tool and a
// symlink would overwrite whatever it points at.
inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (!error && std::filesystem::is_symlink(status)) throw std::runtime_error("will not write through the symlink " + path.string());
    if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw std::runtime_error("will not write " + path.string() + ": it is not a regular file");
    // Checked again on the open file: the path may have changed since.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const std::string body = text + '\n';
    bool written = regular && ::ftruncate(fd, 0) == 0;
    for (std::size_t at = 0; written && at < body.size();) {
        const ssize_t n = ::write(fd, body.data() + at, body.size() - at);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) at += static_cast<std::size_t>(n);
    }
    const bool closed = ::close(fd) == 0;
    if (!regular) throw std::runtime_error("will not write " + path.string() + ": it is not a regular file");
    if (!written || !closed) throw std::runtime_error("cannot write " + path.string());
}

// Runs the tool: 0 on success, 1 on failure (or an unsolved or refused level), 2 for an unknown
// argument or a value that does not fit its option.
template <class Generator>
int RunLevelTool(const LevelTool<Generator>& tool, int argc, char** argv) {
    typename Generator::Options options = Generator::Shipped();
    int count = tool.Count;
    int memoryMb = 1024;
    int seconds = 60;
    std::string out;
    std::string solve;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            const std::function<std::string()> value = [&]() -> std::string {
                if (i + 1 >= argc) throw ArgumentError(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--count") count = WholeNumber(arg, value(), 0);
            else if (arg == "--seed") options.BaseSeed = WholeNumber(arg, value(), std::numeric_limits<int>::min());
            else if (arg == "--budget") options.Solver.StateBudget = WholeNumber(arg, value(), 1);
            else if (arg == "--memory-mb") memoryMb = WholeNumber(arg, value(), 1, 1 << 20);
            else if (arg == "--seconds") seconds = WholeNumber(arg, value(), 1, 86400);
            else if (arg == "--out") out = value();
            else if (arg == "--solve") solve = value();
            else if (!tool.Option || !tool.Option(arg, value, options)) {
                std::cerr << tool.Usage;
                return 2;
            }
        }
    } catch (const ArgumentError& e) {
        std::cerr << tool.Name << ": " << e.what() << "\n" << tool.Usage;
        return 2;
    }
    try {
        if (!solve.empty()) {
            // Only a regular file, as the game reads its levels: a FIFO or a device is never waited on.
            std::string reason;
            const std::optional<std::string> text = engine::TextFile::TryRead(solve, &reason, MaxLevelFileBytes);
            if (!text) {
                std::cerr << tool.Name << ": cannot read " << solve << ": " << reason << "\n";
                return 1;
            }
            const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
            if (json.is_discarded()) return PrintRefusal({"The file is not JSON."});
            // A level file, unlike the generator's own boards, may ask for any search: bounded
            // in memory and time, it answers unknown rather than take the machine.
            options.Solver.MemoryBudget = static_cast<std::size_t>(memoryMb) << 20;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
            options.Solver.Stop = [deadline] { return std::chrono::steady_clock::now() >= deadline; };
            try {
                return tool.Solve(json, options);
            } catch (const FieldJsonError& e) {
                return PrintRefusal({e.what()});
            } catch (const nlohmann::json::exception& e) {
                return PrintRefusal({e.what()});
            }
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
            const std::string sequenceName = tool.SequenceName.empty() ? tool.Game + "LevelsSequence" : tool.SequenceName;
            const auto sequencePath = configs / "Sequences" / (sequenceName + ".json");
            std::optional<LevelSequenceData> previous;
            std::string reason;
            if (const auto existing = engine::TextFile::TryRead(sequencePath, &reason))
                previous = nlohmann::json::parse(*existing).template get<LevelSequenceData>();
            else if (std::filesystem::exists(sequencePath))
                throw std::runtime_error("cannot read " + sequencePath.string() + ": " + reason);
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
