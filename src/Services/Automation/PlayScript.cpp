/*
 * Turns play-script text into a list of typed steps. Load reads the file and hands its text to
 * Parse, which goes line by line: Tokenize splits a line into words and marks the quoted ones,
 * then ParseLine picks the step by its first word and checks the arguments. The helpers report a
 * bad line by throwing SyntaxError, which Parse catches and turns into a message headed by the
 * script's name and the line number. The first bad line ends the parse, so a result holds either a
 * whole script or an error.
 */
#include "Services/Automation/PlayScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "Services/GameStateService/GameStateType.h"
#include "engine/assets/TextFile.h"

namespace parlor {

namespace {

// Scripts give their points in this frame, whatever the size of the real one. The message in
// ParsePoint spells both numbers out, so a change here needs one there.
constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

// A malformed line; the message says what was expected.
struct SyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Also drops the carriage return that std::getline leaves on lines ending in CRLF. A line of
// blanks gives an empty string.
std::string Trim(const std::string& s) {
    size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    size_t end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// Words separated by blanks; a double-quoted word may hold blanks, \" and \\; "#" outside quotes
// ends the line.
std::vector<std::string> Tokenize(const std::string& line, std::vector<bool>& quoted) {
    // quoted grows in step with words: quoted[i] tells whether words[i] stood in quotes. The
    // caller passes it in empty.
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Looked for only where a word would start: in a#b the # is part of the word.
        if (c == '#') break;
        if (c == '"') {
            std::string word;
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                // Only these two pairs are escapes; before any other character the backslash stays
                // in the text. Taking the pair at once keeps an escaped quote from closing the
                // word.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    word += line[++i];
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += line[i];
                }
            }
            if (!closed) throw SyntaxError("a quoted text is not closed");
            // Empty quotes still make a word, an empty one. i is already past the closing quote,
            // so a character right after it starts a new word.
            words.push_back(word);
            quoted.push_back(true);
            continue;
        }
        // A bare word runs to the next blank, and a quote in the middle of it is an ordinary
        // character.
        size_t end = line.find_first_of(" \t\r", i);
        if (end == std::string::npos) end = line.size();
        words.push_back(line.substr(i, end - i));
        quoted.push_back(false);
        i = end;
    }
    return words;
}

// Finite numbers only: "nan" and "inf" would make a point nowhere and a wait endless.
bool ParseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    // from_chars ignores the locale and takes no leading blank or plus sign. The whole text must
    // be used up: 1.5x stops at the x and is refused.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool ParseFrames(const std::string& text, int& out) {
    if (text.empty()) return false;
    // For 0.5s this stops at the point and the function returns false, though out now holds 0.
    // Callers may rely on out only after true.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

// "0.5s", "2s".
bool ParseSeconds(const std::string& text, float& out) {
    if (text.size() < 2 || text.back() != 's') return false;
    return ParseFloat(text.substr(0, text.size() - 1), out) && out >= 0;
}

// Written as a number ("99999999999", "1e400"): too large for its type rather than malformed.
bool IsNumeral(const std::string& text, const char* digits) {
    // The first character must be a digit, so a text with a sign in front is reported as
    // malformed, not as too large.
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) && text.find_first_not_of(digits) == std::string::npos;
}

bool IsHugeFrames(const std::string& text) { return IsNumeral(text, "0123456789"); }

bool IsHugeSeconds(const std::string& text) {
    if (text.size() < 2 || text.back() != 's') return false;
    const std::string number = text.substr(0, text.size() - 1);
    // strtof gives infinity for 1e400 but a value near zero for 1e-400, so only the first counts
    // as huge.
    return IsNumeral(number, "0123456789.eE+-") && std::isinf(std::strtof(number.c_str(), nullptr));
}

std::string TooLong(const char* verb) {
    return std::string(verb) + " is longer than the longest a script may wait (" + std::to_string(PlayScript::MaxFrames) +
           " frames or " + std::to_string(static_cast<int>(PlayScript::MaxSeconds)) + "s)";
}

engine::Vector2 ParsePoint(const std::string& text) {
    // Splits at the first comma: 1,2,3 leaves 2,3 for y, which is no number, and 5, leaves an
    // empty y. Both are refused.
    size_t comma = text.find(',');
    float x = 0, y = 0;
    if (comma == std::string::npos || !ParseFloat(text.substr(0, comma), x) || !ParseFloat(text.substr(comma + 1), y))
        throw SyntaxError("\"" + PlayScript::Echo(text) + "\" is not a point X,Y");
    // The borders belong to the frame: 0,0 and 1080,1920 pass.
    if (x < 0 || y < 0 || x > kReferenceWidth || y > kReferenceHeight)
        throw SyntaxError("the point " + PlayScript::Echo(text) + " lies outside the 1080 x 1920 reference frame");
    return {x, y};
}

// "id:Name", "id:Name:Sub" or "id:Name:*" (any sub-id).
InteractionId ParseElement(const std::string& text) {
    // The caller has already matched the three characters of the id: prefix. Only the first colon
    // after them splits, so id:Cell:2:b gives Id Cell and sub-id 2:b.
    std::string rest = text.substr(3);
    InteractionId id;
    size_t colon = rest.find(':');
    // With no colon, substr gets npos as its length and takes the whole rest.
    id.Id = rest.substr(0, colon);
    if (colon != std::string::npos) {
        std::string sub = rest.substr(colon + 1);
        if (sub == "*")
            id.AnyRuntimeSubId = true;
        else
            id.RuntimeSubId = sub;
    }
    if (id.Id.empty()) throw SyntaxError("\"" + PlayScript::Echo(text) + "\" names no automation id");
    return id;
}

std::string StateNames() {
    std::string names;
    for (int i = 0; i < GameStateTypeCount; ++i) {
        if (!names.empty()) names += ", ";
        names += EnumName(static_cast<GameStateType>(i));
    }
    return names;
}

// Both counts include the verb itself: wait 30 has 2 words.
void Expect(size_t count, size_t wanted, const char* usage) {
    if (count != wanted) throw SyntaxError(std::string("expected ") + usage);
}

// Sets the kind and the fields that kind uses; the others keep their defaults. w must hold at
// least the verb, which Parse ensures by skipping lines without words.
PlayScriptStep ParseLine(const std::vector<std::string>& w, const std::vector<bool>& quoted) {
    PlayScriptStep step;
    const std::string& verb = w[0];
    using Kind = PlayScriptStep::Kind;
    if (verb == "wait") {
        Expect(w.size(), 2, "wait FRAMES or wait SECONDSs (wait 30, wait 0.5s)");
        // The order of the tests decides the meaning: 30 is frames, while 30s fails as frames and
        // is read as seconds. The huge forms come last, as they only choose the message:
        // 99999999999 overflows an int and is called too long instead of malformed.
        if (ParseFrames(w[1], step.frames)) {
            if (step.frames > PlayScript::MaxFrames) throw SyntaxError(TooLong("wait"));
            step.kind = Kind::WaitFrames;
        } else if (ParseSeconds(w[1], step.seconds)) {
            if (step.seconds > PlayScript::MaxSeconds) throw SyntaxError(TooLong("wait"));
            step.kind = Kind::WaitSeconds;
        } else if (IsHugeFrames(w[1]) || IsHugeSeconds(w[1])) {
            throw SyntaxError(TooLong("wait"));
        } else {
            throw SyntaxError("wait needs a whole number of frames (wait 30) or seconds (wait 0.5s), got \"" + PlayScript::Echo(w[1]) + "\"");
        }
    } else if (verb == "timeout") {
        Expect(w.size(), 2, "timeout SECONDSs (timeout 3s)");
        // Asked before ParseSeconds, which refuses 1e400s too and would have it reported as
        // malformed.
        if (IsHugeSeconds(w[1])) throw SyntaxError(TooLong("timeout"));
        if (!ParseSeconds(w[1], step.seconds)) throw SyntaxError("timeout needs seconds (timeout 3s), got \"" + PlayScript::Echo(w[1]) + "\"");
        if (step.seconds > PlayScript::MaxSeconds) throw SyntaxError(TooLong("timeout"));
        step.kind = Kind::Timeout;
    } else if (verb == "tap") {
        Expect(w.size(), 2, "tap id:NAME or tap X,Y");
        // rfind from position 0 can match only at the start, so this is a prefix test.
        if (w[1].rfind("id:", 0) == 0) {
            step.kind = Kind::TapElement;
            step.element = ParseElement(w[1]);
        } else {
            step.kind = Kind::TapPoint;
            step.from = ParsePoint(w[1]);
        }
    } else if (verb == "drag") {
        Expect(w.size(), 3, "drag X,Y X,Y or drag id:NAME id:NAME");
        const bool fromId = w[1].rfind("id:", 0) == 0, toId = w[2].rfind("id:", 0) == 0;
        if (fromId != toId) throw SyntaxError("a drag goes from a point to a point or from an id to an id");
        if (fromId) {
            step.kind = Kind::DragElements;
            step.element = ParseElement(w[1]);
            step.toElement = ParseElement(w[2]);
        } else {
            step.kind = Kind::Drag;
            step.from = ParsePoint(w[1]);
            step.to = ParsePoint(w[2]);
        }
    } else if (verb == "screenshot") {
        Expect(w.size(), 2, "screenshot FILE.png");
        step.kind = Kind::Screenshot;
        step.text = w[1];
    } else if (verb == "expect") {
        if (w.size() < 2)
            throw SyntaxError("expected expect text \"TEXT\", expect state STATE, expect screen SCREEN_ID, expect pictures or expect layout");
        if (w[1] == "layout") {
            Expect(w.size(), 2, "expect layout");
            step.kind = Kind::ExpectLayout;
        } else if (w[1] == "text") {
            Expect(w.size(), 3, "expect text \"TEXT\"");
            // The quote marks themselves are gone from the words by now; quoted is the only trace
            // of them.
            if (!quoted[2]) throw SyntaxError("expect text needs its text in double quotes");
            step.kind = Kind::ExpectText;
        } else if (w[1] == "state") {
            Expect(w.size(), 3, "expect state STATE");
            // Checked here so that a misspelt state stops the script before it runs, instead of
            // waiting out a timeout.
            if (!GameStateTypeFromName(w[2])) throw SyntaxError("unknown game state \"" + PlayScript::Echo(w[2]) + "\" (one of " + StateNames() + ")");
            step.kind = Kind::ExpectState;
        } else if (w[1] == "screen") {
            Expect(w.size(), 3, "expect screen SCREEN_ID");
            step.kind = Kind::ExpectScreen;
        } else if (w[1] == "pictures") {
            Expect(w.size(), 2, "expect pictures");
            step.kind = Kind::ExpectPictures;
        } else {
            throw SyntaxError("expect needs text, state, screen, pictures or layout, got \"" + PlayScript::Echo(w[1]) + "\"");
        }
        // Layout and pictures have two words only, so their text stays empty.
        if (w.size() > 2) step.text = w[2];
    } else if (verb == "type") {
        Expect(w.size(), 2, "type \"TEXT\"");
        if (!quoted[1]) throw SyntaxError("type needs its text in double quotes");
        if (w[1].empty()) throw SyntaxError("type needs some text");
        step.kind = Kind::Type;
        step.text = w[1];
    } else if (verb == "erase") {
        Expect(w.size(), 2, "erase COUNT or erase all");
        step.kind = Kind::Erase;
        if (w[1] == "all") {
            // -1 stands for all: the runner then counts the presses from the field's content.
            step.frames = -1;
        } else if (!ParseFrames(w[1], step.frames) || step.frames < 1 || step.frames > PlayScript::MaxErases) {
            throw SyntaxError("erase needs a count from 1 to " + std::to_string(PlayScript::MaxErases) + " or all, got \"" +
                              PlayScript::Echo(w[1]) + "\"");
        }
    } else {
        throw SyntaxError("unknown step \"" + PlayScript::Echo(verb) + "\" (wait, timeout, tap, drag, screenshot, expect, type, erase)");
    }
    return step;
}

}  // namespace

std::string PlayScript::Echo(const std::string& text) {
    // The limit counts input bytes, so the escaped result can be longer. If a two-byte character
    // fills bytes 119 and 120, counted from 0, the cut moves from 120 back to 119 and leaves the
    // character out whole.
    std::size_t shown = std::min(text.size(), MaxEchoedBytes);
    // Not in the middle of a UTF-8 sequence: back to the start of the one cut.
    if (shown < text.size())
        while (shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) --shown;
    std::string echoed;
    for (std::size_t i = 0; i < shown; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters below. As unsigned they go through unchanged, which keeps UTF-8 text
        // readable.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') echoed += "\\n";
        else if (c == '\t') echoed += "\\t";
        else if (c == '\r') echoed += "\\r";
        else if (c < 0x20 || c == 0x7f) {
            // Two digits each time: the byte 0x1b becomes \x1b.
            static constexpr char Hex[] = "0123456789abcdef";
            echoed += "\\x";
            echoed += Hex[c >> 4];
            echoed += Hex[c & 0xf];
        } else {
            echoed += static_cast<char>(c);
        }
    }
    if (shown < text.size()) echoed += "...";
    return echoed;
}

PlayScript::ParseResult PlayScript::Parse(const std::string& text, const std::string& name) {
    ParseResult result;
    PlayScript script;
    script._name = name;
    // A byte-order mark is no part of the first step.
    std::istringstream lines(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);
    std::string line;
    // Counts blank and comment lines too, so the number matches the one an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            std::vector<bool> quoted;
            std::vector<std::string> words = Tokenize(line, quoted);
            if (words.empty()) continue;
            PlayScriptStep step = ParseLine(words, quoted);
            step.line = number;
            // Kept for the runner's error messages, with any comment at the end of the line.
            step.source = Trim(line);
            script._steps.push_back(std::move(step));
        } catch (const SyntaxError& e) {
            // result.script is still empty here; the steps read so far go away with the local
            // script.
            result.error = name + ":" + std::to_string(number) + ": " + e.what();
            return result;
        }
    }
    // A script that checks nothing must not pass.
    if (script._steps.empty()) {
        result.error = name + ": the script has no steps";
        return result;
    }
    result.script = std::move(script);
    return result;
}

PlayScript::ParseResult PlayScript::Load(const std::string& path) {
    // Only a regular file of bounded size: a folder, a FIFO or /dev/zero is refused, not read.
    std::string reason;
    std::optional<std::string> text = engine::TextFile::TryRead(path, &reason, MaxFileBytes);
    if (!text) {
        ParseResult result;
        result.error = "cannot read the play script \"" + path + "\" (" + reason + ")";
        return result;
    }
    // The path serves as the script's name and so heads its error messages, those of the run
    // included.
    return Parse(*text, path);
}

}  // namespace parlor
