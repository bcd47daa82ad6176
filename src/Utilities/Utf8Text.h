#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace parlor {

// UTF-8 text that comes from outside (links, SDK answers): checked, mended and cut without ever
// splitting a character, so what we keep always writes as JSON.
class Utf8Text {
public:
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";

    static bool IsValid(std::string_view text);
    // Every byte that does not belong to a well-formed character becomes U+FFFD.
    static std::string Mended(std::string_view text);
    // Mended, then at most `maxBytes` bytes long.
    static std::string CutToBytes(std::string_view text, std::size_t maxBytes);
    // Mended, then at most `maxUnits` UTF-16 code units long (how the records count length).
    static std::string CutToUtf16Units(std::string_view text, std::size_t maxUnits);
    // Length in bytes of the well-formed character at `at`, or 0 when none starts there.
    static std::size_t CharacterLength(std::string_view text, std::size_t at);
};

}  // namespace parlor
