/*
 * Converts row layouts between their text id and their list of sizes. Parsing ends in
 * FromPlatforms, which rebuilds the id from the numbers, so differently spaced spellings of the
 * same rows compare equal.
 */
#include "Game/Minigames/LiquidSort/ViewConfigs/PlatformLayoutConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace parlor::liquidsort {

PlatformLayoutConfig PlatformLayoutConfig::FromLayoutId(std::string_view layoutId) {
    if (layoutId.empty()) return {};
    std::vector<int> sizes;
    for (std::size_t start = 0;;) {
        // Without a further separator find returns npos, which min turns into the end of the id. A
        // trailing ";" therefore leaves an empty last part, and the whole id is refused.
        const std::size_t end = std::min(layoutId.find(';', start), layoutId.size());
        std::string_view part = layoutId.substr(start, end - start);
        // Blanks around a number are allowed; the id is rebuilt without them.
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
        std::int32_t value = 0;
        const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The rest check refuses digits followed by other text, such as "4x", which from_chars
        // alone would read as 4. A number too large for 32 bits comes back as an error.
        if (part.empty() || error != std::errc() || rest != part.data() + part.size() || value < 1) return {};
        sizes.push_back(value);
        if (end == layoutId.size()) break;
        start = end + 1;
    }
    return FromPlatforms(&sizes);
}

PlatformLayoutConfig PlatformLayoutConfig::FromPlatforms(const std::vector<int>* platforms) {
    PlatformLayoutConfig layout;
    if (!platforms) return layout;
    layout._platforms = *platforms;
    for (std::size_t i = 0; i < platforms->size(); ++i) layout._id += (i ? ";" : "") + std::to_string((*platforms)[i]);
    return layout;
}

PlatformLayoutConfig PlatformLayoutConfig::AddBottleToPlaform(int index) const {
    PlatformLayoutConfig layout = *this;
    // Only the sizes change: adding to row 0 of "4;3" gives sizes 5 and 3 under the id "4;3". A
    // negative index also appends a row.
    if (index >= 0 && index < static_cast<int>(layout._platforms.size()))
        layout._platforms[static_cast<std::size_t>(index)] += 1;
    else
        layout._platforms.push_back(1);
    return layout;
}

}  // namespace parlor::liquidsort
