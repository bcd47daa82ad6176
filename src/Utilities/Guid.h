#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace parlor {

// A 128-bit GUID. The bytes are kept in the order the text shows them: the first 32-bit group,
// the two 16-bit groups, then the eight remaining bytes.
class Guid {
public:
    constexpr Guid() = default;
    explicit constexpr Guid(const std::array<std::uint8_t, 16>& bytes) : _bytes(bytes) {}

    static const Guid Empty;
    // A random (version 4) GUID.
    static Guid NewGuid();

    // Accepts 32 digits, the hyphenated 8-4-4-4-12 form, and that form in braces or
    // parentheses, in either letter case; anything else throws std::invalid_argument.
    static Guid Parse(std::string_view text);
    static std::optional<Guid> TryParse(std::string_view text);
    // Exactly 32 hexadecimal digits, either letter case, nothing else.
    static std::optional<Guid> TryParseExactN(std::string_view text);

    // 'N': 32 lower-case digits; 'D': 8-4-4-4-12; 'B': 'D' in braces; 'P': 'D' in parentheses.
    // Any other format throws std::invalid_argument.
    std::string ToString(char format) const;

    bool IsEmpty() const { return *this == Empty; }
    const std::array<std::uint8_t, 16>& Bytes() const { return _bytes; }
    std::size_t Hash() const;

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

inline constexpr Guid Guid::Empty{};

}  // namespace parlor

template <>
struct std::hash<parlor::Guid> {
    std::size_t operator()(const parlor::Guid& guid) const noexcept { return guid.Hash(); }
};
