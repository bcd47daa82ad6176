/*
 * Filters each line, prints it to standard error and passes it to the registered sinks. All state
 * sits in one mutex-guarded object, and Write is the single path that the Log functions share.
 * ConsoleCapture is a client of the same sink list, registered for exactly its own lifetime.
 */
#include "engine/core/Console.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct ConsoleState {
    std::mutex mutex;
    std::map<int, Console::Sink> sinks;
    int nextId = 1;
    LogType filter = LogType::Log;
    bool stderrEnabled = true;
};

// Built on first use, so logging works even from the constructors of other static objects.
ConsoleState& State() {
    static ConsoleState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Log: return "";
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

}  // namespace

void Console::Log(std::string_view message) { Write(LogType::Log, message); }
void Console::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Console::LogError(std::string_view message) { Write(LogType::Error, message); }
void Console::LogException(std::string_view message) { Write(LogType::Exception, message); }

void Console::Write(LogType type, std::string_view message) {
    auto& state = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(state.mutex);
        // With the filter at Warning (1), a Log line (0) stops here while an Error (2) goes on.
        if (static_cast<int>(type) < static_cast<int>(state.filter)) return;
        if (state.stderrEnabled) {
            // A string_view need not end in a null character, so its length is passed as the
            // precision.
            std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
        }
        // Iterating over a copy keeps the loop valid when a sink adds or removes sinks; one added
        // during delivery receives only later lines.
        sinks = state.sinks;
    }
    // Sinks run outside the lock so that a sink may log or add sinks itself.
    for (auto& [id, sink] : sinks) sink(type, message);
}

void Console::SetFilter(LogType minimum) {
    std::lock_guard lock(State().mutex);
    State().filter = minimum;
}

LogType Console::Filter() {
    std::lock_guard lock(State().mutex);
    return State().filter;
}

int Console::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().sinks.emplace(id, std::move(sink));
    return id;
}

void Console::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

void Console::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
}

ConsoleCapture::ConsoleCapture() {
    // The sink captures this, which is why the class cannot be copied and the destructor must
    // remove the sink. Lines dropped by the filter never reach _lines.
    _sink = Console::AddSink([this](LogType type, std::string_view text) { _lines.push_back({type, std::string(text)}); });
}

ConsoleCapture::~ConsoleCapture() { Console::RemoveSink(_sink); }

bool ConsoleCapture::Contains(std::string_view fragment) const {
    for (auto& line : _lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t ConsoleCapture::Count(LogType type) const {
    size_t n = 0;
    for (auto& line : _lines)
        if (line.type == type) ++n;
    return n;
}

}  // namespace engine
