/*
 * Checks, mends and cuts UTF-8, all resting on CharacterLength, which measures one character or
 * reports 0. The cutting methods mend first, so their loops meet only well-formed characters; a
 * length of 0 would keep them from advancing.
 */
#include "Utilities/Utf8Text.h"

namespace parlor {

std::size_t Utf8Text::CharacterLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // `at` must lie inside the text, as this byte is read before any length check.
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range, narrowed against overlongs and surrogates
    // C0 and C1 could only begin overlong forms, 80 to BF are continuation bytes, and F5 upward
    // would pass U+10FFFF; all of them end in the 0 below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A character cut off by the end of the text counts as malformed, and the reads below stay in
    // bounds.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    return length;
}

bool Utf8Text::IsValid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string Utf8Text::Mended(std::string_view text) {
    std::string mended;
    mended.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text, at);
        if (length == 0) {
            mended += Replacement;
            // Skips one byte only, so a good character after a broken lead is kept: C3 41 becomes
            // U+FFFD and "A".
            ++at;
        } else {
            mended.append(text.substr(at, length));
            at += length;
        }
    }
    return mended;
}

std::string Utf8Text::CutToBytes(std::string_view text, std::size_t maxBytes) {
    std::string mended = Mended(text);
    if (mended.size() <= maxBytes) return mended;
    std::size_t end = 0;
    while (end < mended.size()) {
        const std::size_t length = CharacterLength(mended, end);
        // With a limit of 3, "a" followed by a three-byte character would need 4 bytes, so only
        // "a" stays.
        if (end + length > maxBytes) break;
        end += length;
    }
    mended.resize(end);
    return mended;
}

std::string Utf8Text::CutToUtf16Units(std::string_view text, std::size_t maxUnits) {
    std::string mended = Mended(text);
    std::size_t end = 0, units = 0;
    while (end < mended.size()) {
        const std::size_t length = CharacterLength(mended, end);
        // Four-byte characters lie above U+FFFF and take a surrogate pair in UTF-16; shorter ones
        // take one unit.
        const std::size_t weight = length == 4 ? 2 : 1;
        if (units + weight > maxUnits) break;
        units += weight;
        end += length;
    }
    mended.resize(end);
    return mended;
}

}  // namespace parlor
