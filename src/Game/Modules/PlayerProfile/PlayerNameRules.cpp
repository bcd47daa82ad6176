/*
 * Decodes a name into code points, trims it and judges its length and characters. Length is
 * measured in UTF-16 units while the text is stored as UTF-8, so each code point carries its byte
 * range, which lets the trimmed part be cut from the original bytes. Validate stops at the first
 * failed test, so the order of the tests decides which result a doubly wrong name gets.
 */
#include "Game/Modules/PlayerProfile/PlayerNameRules.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace parlor {

std::string_view PlayerNameValidationResultName(PlayerNameValidationResult value) {
    switch (value) {
        case PlayerNameValidationResult::Valid: return "Valid";
        case PlayerNameValidationResult::Empty: return "Empty";
        case PlayerNameValidationResult::TooLong: return "TooLong";
        case PlayerNameValidationResult::InvalidCharacters: return "InvalidCharacters";
    }
    // Reached only by a number outside the enum, which gives an empty view.
    return {};
}

namespace {

struct CodePoint {
    UChar32 value;
    // end is one past the last byte, so it equals the begin of the next code point.
    std::size_t begin, end;  // byte range in the text
};

// The code points of UTF-8 text; none when the text is not valid UTF-8.
std::optional<std::vector<CodePoint>> Decode(std::string_view text) {
    std::vector<CodePoint> points;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    while (offset < length) {
        // U8_NEXT moves offset past the character, so its start has to be saved first.
        const std::int32_t begin = offset;
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        // U8_NEXT gives a negative value for malformed input; a single such spot rejects the whole
        // text.
        if (c < 0) return std::nullopt;
        points.push_back({c, static_cast<std::size_t>(begin), static_cast<std::size_t>(offset)});
    }
    return points;
}

// Combining marks are not in the list: "é" as U+00E9 passes, but "e" followed by U+0301 does not.
bool IsLetterOrDigit(UChar32 c) {
    switch (u_charType(c)) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
        case U_DECIMAL_DIGIT_NUMBER: return true;
        default: return false;
    }
}

}  // namespace

// Counts the text as given, without trimming: " Anna " is 6 here, while Validate measures 4.
int PlayerNameRules::CountCharacters(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    int units = 0;
    while (offset < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        units += c < 0 ? 1 : U16_LENGTH(c);
    }
    return units;
}

PlayerNameValidationResult PlayerNameRules::Validate(std::string_view rawName, std::string& sanitizedName) {
    const auto points = Decode(rawName);
    if (!points) {
        // Undecodable text is kept as it came, trimmed of ASCII blanks only.
        const auto first = rawName.find_first_not_of(" \t\n\v\f\r");
        const auto last = rawName.find_last_not_of(" \t\n\v\f\r");
        sanitizedName = first == std::string_view::npos ? std::string() : std::string(rawName.substr(first, last - first + 1));
        return sanitizedName.empty() ? PlayerNameValidationResult::Empty : PlayerNameValidationResult::InvalidCharacters;
    }
    // first and last index code points, not bytes, with last exclusive. Trimming follows Unicode
    // white space, so an ideographic space (U+3000) goes too.
    std::size_t first = 0;
    std::size_t last = points->size();
    while (first < last && u_isUWhiteSpace((*points)[first].value)) ++first;
    while (last > first && u_isUWhiteSpace((*points)[last - 1].value)) --last;
    if (first == last) {
        sanitizedName.clear();
        return PlayerNameValidationResult::Empty;
    }
    // Maps the kept code points back to bytes. In " Zoë " they are 1 to 3, which cover bytes 1 up
    // to 5, so 4 bytes are copied.
    sanitizedName = std::string(rawName.substr((*points)[first].begin, (*points)[last - 1].end - (*points)[first].begin));

    int utf16Units = 0;
    bool allLetters = true;
    for (std::size_t i = first; i < last; ++i) {
        const UChar32 c = (*points)[i].value;
        utf16Units += U16_LENGTH(c);
        // A character outside the basic plane is two surrogate halves, neither a letter.
        if (U16_LENGTH(c) != 1 || !IsLetterOrDigit(c)) allLetters = false;
    }
    if (utf16Units < MinLength) return PlayerNameValidationResult::Empty;
    // Length is judged before characters: eight emoji of two units each make 16 and are TooLong,
    // while seven make 14 and are InvalidCharacters.
    if (utf16Units > MaxLength) return PlayerNameValidationResult::TooLong;
    return allLetters ? PlayerNameValidationResult::Valid : PlayerNameValidationResult::InvalidCharacters;
}

}  // namespace parlor
