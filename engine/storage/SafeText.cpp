/*
 * Builds short texts for error messages without echoing stored content: names are filtered
 * character by character, JSON errors are reduced to a position or a fixed phrase, and other
 * messages are cut to length.
 */
#include "engine/storage/SafeText.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string SafeText::Name(std::string_view name) {
    std::string text = "'";
    for (std::size_t i = 0; i < name.size() && i < MaxNameLength; ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        text += c >= 0x20 && c < 0x7f && c != '\'' ? static_cast<char>(c) : '?';
    }
    if (name.size() > MaxNameLength) text += "...";
    return text + "'";
}

std::string SafeText::JsonError(const std::exception& error) {
    // parse_error derives from json::exception, so it is tested first; otherwise its byte offset
    // would be lost.
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error))
        return "not valid JSON (at byte " + std::to_string(parse->byte) + ")";
    if (const auto* json = dynamic_cast<const nlohmann::json::exception*>(&error)) {
        // The parser's "number overflow" (406) quotes the number read.
        return json->id == 406 ? "not valid JSON (a number out of range)" : "not the expected JSON";
    }
    return Bounded(error.what());
}

std::string SafeText::Bounded(std::string line) {
    if (line.size() > MaxLineLength) {
        line.resize(MaxLineLength);
        // Not in the middle of a UTF-8 sequence.
        while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) line.pop_back();
        // A lead byte left at the end goes too, even if its sequence was complete: a two-byte
        // character ending exactly at the limit leaves 998 bytes before the dots.
        if (!line.empty() && static_cast<unsigned char>(line.back()) >= 0xC0) line.pop_back();
        line += "...";
    }
    return line;
}

}  // namespace engine
