/*
 * Turns a player id into a repeatable name: the id is hashed to a seed, and three draws from one
 * seeded generator pick the words and the number. InitializePlayerProfileCommand generates the
 * name again to recognise it, so a change to the hash, the draw order or the pools changes the
 * names it recognises.
 */
#include "Game/Modules/PlayerProfile/DefaultNameGenerator.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "Utilities/SeededRandom.h"

namespace parlor {

std::int32_t DefaultNameGenerator::GetStableSeed(std::string_view playerId) {
    constexpr std::uint32_t OffsetBasis = 0x811C9DC5u;
    constexpr std::uint32_t Prime = 16777619u;
    std::uint32_t hash = OffsetBasis;
    auto mix = [&](std::uint32_t unit) { hash = (hash ^ unit) * Prime; };
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(playerId.data());
    const auto length = static_cast<std::int32_t>(playerId.size());
    std::int32_t offset = 0;
    while (offset < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        if (c < 0) c = 0xFFFD;  // an undecodable byte counts as the replacement character
        if (U16_LENGTH(c) == 1) {
            mix(static_cast<std::uint32_t>(c));
        } else {
            // Outside the basic plane both surrogates are mixed, lead first: U+1F600 goes in as
            // 0xD83D, then 0xDE00.
            mix(U16_LEAD(c));
            mix(U16_TRAIL(c));
        }
    }
    return static_cast<std::int32_t>(hash);
}

std::string DefaultNameGenerator::Generate(std::string_view playerId, const std::vector<std::string>& adjectives,
                                           const std::vector<std::string>& animals) {
    if (adjectives.empty() || animals.empty()) return {};
    SeededRandom random(GetStableSeed(playerId));
    const std::string& adjective = adjectives[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(adjectives.size())))];
    const std::string& animal = animals[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(animals.size())))];
    // The span is 99 - 10 + 1 = 90, so draws of 0 to 89 become 10 to 99.
    const int number = MinNumber + random.Next(MaxNumber - MinNumber + 1);
    return adjective + animal + std::to_string(number);
}

}  // namespace parlor
