#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlor {

// The canonical form of a live-operations player id.
class SatoriPlayerIdNormalizer {
public:
    // Blank text gives none; the text is trimmed; a GUID comes back hyphenated (8-4-4-4-12) and
    // lower-case; any other text unchanged.
    static std::optional<std::string> Normalize(std::string_view text);
};

}  // namespace parlor
