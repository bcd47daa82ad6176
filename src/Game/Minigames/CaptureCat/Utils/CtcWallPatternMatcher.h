#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

// Which cells around the floor are walls, which of them are holes enclosed by floor, and which
// wall tile each takes from its eight neighbours.
class CtcWallPatternMatcher {
public:
    using Cells = std::set<Vector2Int>;

    static constexpr std::uint8_t N = 0x01;
    static constexpr std::uint8_t NE = 0x02;
    static constexpr std::uint8_t E = 0x04;
    static constexpr std::uint8_t SE = 0x08;
    static constexpr std::uint8_t S = 0x10;
    static constexpr std::uint8_t SW = 0x20;
    static constexpr std::uint8_t W = 0x40;
    static constexpr std::uint8_t NW = 0x80;
    static constexpr std::uint8_t Cardinals = 0x55;
    static constexpr std::uint8_t Diagonals = 0xAA;
    // In bit order: N, NE, E, SE, S, SW, W, NW.
    static constexpr std::array<Vector2Int, 8> Offsets{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

    // A bit for every neighbour that is floor.
    static std::uint8_t ComputeNeighborMask(Vector2Int pos, const Cells& floors);
    // Every non-floor neighbour of a floor cell.
    static Cells ComputeWallPositions(const Cells& floors);
    // The non-floor cells of the floors' rectangle that the outside cannot reach.
    static Cells ComputeInnerSpacePositions(const Cells& floors);
    // The tile's name in the palette, empty for none. Without a wall set or a floor set the
    // rules that look at them are skipped.
    static std::string_view SelectTile(std::uint8_t mask, Vector2Int pos = {}, const Cells* walls = nullptr, const Cells* floors = nullptr);

    static int CountBits(std::uint32_t value);
    // N|S or E|W.
    static bool AreOpposite(std::uint8_t cardinals);
    static std::string MaskToString(std::uint8_t mask);
};

}  // namespace parlor::capturecat
