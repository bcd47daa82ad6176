#pragma once

#include <string_view>
#include <vector>

namespace engine {

// One character of a UTF-8 text: its bytes and its code point.
struct Utf8Char {
    std::string_view bytes;
    char32_t codepoint;
};

// Splits UTF-8 into characters; a malformed sequence is one U+FFFD per byte, so text layout and
// per-character effects always agree on what a character is.
std::vector<Utf8Char> SplitUtf8(std::string_view text);

}  // namespace engine
