#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3 };

// The engine's console: every log line of the engine and the game ends here. Sinks receive each
// line at or above the console's filter; the default sink prints to standard error.
class Console {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Lines below this type are dropped before they reach any sink.
    static void SetFilter(LogType minimum);
    static LogType Filter();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // The stderr sink is on by default; tests and the headless runner may silence it.
    static void SetStderrEnabled(bool enabled);
};

// Collects console lines for the lifetime of the object (tests read them).
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    struct Line {
        LogType type;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return _lines; }
    bool Contains(std::string_view fragment) const;
    size_t Count(LogType type) const;
    void Clear() { _lines.clear(); }

private:
    int _sink = 0;
    std::vector<Line> _lines;
};

}  // namespace engine
