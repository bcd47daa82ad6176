/*
 * Creates, parses, prints and hashes GUIDs held as sixteen bytes in text order. Parse relies on
 * TryParse, which chooses the form by length alone and passes the text to FromHyphenated or
 * straight to FromDigits, where the digits become bytes. Bad input travels up as nullopt, and only
 * Parse turns it into an exception. ToString walks the same byte order, so its four formats can be
 * parsed back.
 */
#include "Utilities/Guid.h"

#include <random>
#include <stdexcept>

namespace parlor {
namespace {

// Returns -1 for anything but a hex digit, which FromDigits tests before it combines two digits.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads exactly 32 hex digits from `digits` (hyphens already removed).
std::optional<Guid> FromDigits(std::string_view digits) {
    if (digits.size() != 32) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    for (size_t i = 0; i < 16; ++i) {
        int high = HexValue(digits[2 * i]);
        int low = HexValue(digits[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The first digit is the high half: "7f" gives 7 * 16 + 15 = 127.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Guid(bytes);
}

std::optional<Guid> FromHyphenated(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    std::string digits;
    digits.reserve(32);
    for (size_t i = 0; i < text.size(); ++i) {
        bool hyphenSlot = i == 8 || i == 13 || i == 18 || i == 23;
        // Refuses both a missing hyphen and a stray one, so exactly 32 characters are left for
        // FromDigits.
        if (hyphenSlot != (text[i] == '-')) return std::nullopt;
        if (!hyphenSlot) digits += text[i];
    }
    return FromDigits(digits);
}

}  // namespace

Guid Guid::NewGuid() {
    // One generator per thread, seeded on that thread's first call, so calls need no lock.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    for (size_t i = 0; i < 16; i += 8) {
        std::uint64_t value = generator();
        for (size_t b = 0; b < 8; ++b) bytes[i + b] = static_cast<std::uint8_t>(value >> (8 * b));
    }
    // Keeps the low four bits and sets the high ones: 0xAB becomes 0x4B, so the third text group
    // starts with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::TryParseExactN(std::string_view text) { return FromDigits(text); }

std::optional<Guid> Guid::TryParse(std::string_view text) {
    if (text.size() == 32) return FromDigits(text);
    if (text.size() == 36) return FromHyphenated(text);
    if (text.size() == 38) {
        char open = text.front(), close = text.back();
        // The brackets must match: "{" closed by ")" is refused. The 36 characters between them
        // must be the hyphenated form.
        if ((open == '{' && close == '}') || (open == '(' && close == ')')) return FromHyphenated(text.substr(1, 36));
    }
    return std::nullopt;
}

Guid Guid::Parse(std::string_view text) {
    if (auto guid = TryParse(text)) return *guid;
    throw std::invalid_argument("Unrecognized Guid format.");
}

std::string Guid::ToString(char format) const {
    static constexpr char kDigits[] = "0123456789abcdef";
    bool hyphens = format == 'D' || format == 'B' || format == 'P';
    if (!hyphens && format != 'N') throw std::invalid_argument("Guid::ToString: unknown format");
    std::string text;
    text.reserve(38);
    if (format == 'B') text += '{';
    if (format == 'P') text += '(';
    for (size_t i = 0; i < 16; ++i) {
        // Two digits per byte, so breaks before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and
        // 12.
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) text += '-';
        text += kDigits[_bytes[i] >> 4];
        text += kDigits[_bytes[i] & 0x0F];
    }
    if (format == 'B') text += '}';
    if (format == 'P') text += ')';
    return text;
}

std::size_t Guid::Hash() const {
    // FNV-1a over the bytes.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint8_t b : _bytes) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
    return static_cast<std::size_t>(hash);
}

}  // namespace parlor
