#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parlor {

// The generated default name: an adjective, an animal and a number from 10 to 99, drawn with
// the shared seeded generator from a seed of the player id, so one id always gives one name.
class DefaultNameGenerator {
public:
    static constexpr int MinNumber = 10;
    static constexpr int MaxNumber = 99;

    // Empty when either pool is empty.
    static std::string Generate(std::string_view playerId, const std::vector<std::string>& adjectives,
                                const std::vector<std::string>& animals);
    // 32-bit FNV-1a over the id's UTF-16 units (UTF-8 text is converted first); the offset
    // basis for an empty id.
    static std::int32_t GetStableSeed(std::string_view playerId);
};

}  // namespace parlor
