#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Services/Automation/PlayScriptStep.h"

namespace parlor {

// A play script: the steps by which tests and tools drive the game as a player does, one a line.
// "#" starts a comment; blank lines are skipped. The syntax is described in docs/PLAY_SCRIPT.md.
class PlayScript {
public:
    struct ParseResult;

    static constexpr std::size_t MaxFileBytes = std::size_t{1} << 20;
    // Longer waits and time-outs are refused: a script that would run for ever is an error.
    static constexpr float MaxSeconds = 3600;
    static constexpr int MaxFrames = 3600 * 60;
    // The most presses one erase step makes.
    static constexpr int MaxErases = 1000;
    // Echoed texts (words, lines) are cut after this many bytes.
    static constexpr std::size_t MaxEchoedBytes = 120;

    // `text` for an error line: control bytes as \n, \t, \xNN (a NUL would cut the line short
    // where it is printed), cut after MaxEchoedBytes with "...".
    static std::string Echo(const std::string& text);

    // `name` heads error messages (usually the file's path). A leading byte-order mark is
    // skipped; a script without a single step is an error.
    static ParseResult Parse(const std::string& text, const std::string& name);
    // Reads a regular file of at most MaxFileBytes.
    static ParseResult Load(const std::string& path);

    const std::string& Name() const { return _name; }
    const std::vector<PlayScriptStep>& Steps() const { return _steps; }

private:
    std::string _name;
    std::vector<PlayScriptStep> _steps;
};

struct PlayScript::ParseResult {
    std::optional<PlayScript> script;
    std::string error;  // "<name>:<line>: <what is wrong>" when the script is malformed
};

}  // namespace parlor
