/*
 * Derives walls from a set of floor cells and names the tile for each wall. ComputeWallPositions
 * rings the floors, ComputeInnerSpacePositions finds the holes they enclose, and SelectTile picks
 * a name from a mask of floor neighbours such as ComputeNeighborMask builds. The number of
 * cardinal sides with floor chooses the helper; diagonals and nearby walls then refine the choice.
 * The wall and floor sets given to SelectTile may be null, which leaves the plainer names. Nothing
 * is kept between calls.
 */
#include "Game/Minigames/CaptureCat/Utils/CtcWallPatternMatcher.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <deque>

namespace parlor::capturecat {

namespace {

using Wpm = CtcWallPatternMatcher;

Vector2Int WallPlus(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }

// A null set counts as holding no cell, so callers need no check of their own.
bool WallHas(const Wpm::Cells* cells, Vector2Int cell) { return cells && cells->contains(cell); }

std::uint8_t WallCardinalsOf(Vector2Int cell, const Wpm::Cells& floors) { return Wpm::ComputeNeighborMask(cell, floors) & Wpm::Cardinals; }

// For a wall with floor at its diagonals only. The pairs must be tested before the single bits, or
// NE with SE would already match the NE line. A pair counts only when a wall stands between its
// two floors; otherwise the first bit set in the order NE, SE, SW, NW decides. No diagonal at all
// gives an empty name.
std::string_view WallOuterCorner(std::uint8_t d, Vector2Int pos, const Wpm::Cells* walls) {
    if (d == (Wpm::NE | Wpm::SE) && WallHas(walls, WallPlus(pos, {1, 0}))) return "CornersRight";
    if (d == (Wpm::SW | Wpm::NW) && WallHas(walls, WallPlus(pos, {-1, 0}))) return "CornersLeft";
    if (d == (Wpm::NE | Wpm::NW) && WallHas(walls, WallPlus(pos, {0, 1}))) return "CornersBottom";
    if (d == (Wpm::SE | Wpm::SW) && WallHas(walls, WallPlus(pos, {0, -1}))) return "CornersTop";
    if (d & Wpm::NE) return "BtmCornerTL";
    if (d & Wpm::SE) return "TopCornerBL";
    if (d & Wpm::SW) return "TopCornerBR";
    if (d & Wpm::NW) return "BtmCornerTR";
    return {};
}

// Here c holds exactly one bit, so default stands for W. Only the diagonals on the side away from
// the floor matter, as those next to it belong to the same edge. S alone has a name for both far
// diagonals; for the other sides the first one tested wins.
std::string_view WallStraightEdge(std::uint8_t c, std::uint8_t d) {
    switch (c) {
    case Wpm::N: return (d & Wpm::SW) ? "BtmEdgeCornerTopLeft" : (d & Wpm::SE) ? "BtmEdgeCornerTopRight" : "Bottom";
    case Wpm::E: return (d & Wpm::SW) ? "LeftEdgeCornerBottomRight" : (d & Wpm::NW) ? "CornerEdgesBottomLeftCornerTopRight" : "Left";
    case Wpm::S:
        if ((d & Wpm::NW) && (d & Wpm::NE)) return "TopEdgeCornerRightAndLeftBottom";
        return (d & Wpm::NW) ? "TopEdgeCornerBtmLeft" : (d & Wpm::NE) ? "TopEdgeCornerBtmRight" : "Top";
    default: return (d & Wpm::SE) ? "RightEdgeCornerBottomLeft" : (d & Wpm::NE) ? "CornerEdgesBottomRightCornerTopLeft" : "Right";
    }
}

// Floor on two opposite sides means a wall one cell thick. It is an end piece when the wall goes
// on in one direction only: floor N and S with a wall just to the east gives HMiddleLeft. With
// walls on both ends, on neither, or a null set, it is the middle piece.
std::string_view WallThin(std::uint8_t c, Vector2Int pos, const Wpm::Cells* walls) {
    if (c == (Wpm::N | Wpm::S)) {
        const bool east = WallHas(walls, WallPlus(pos, {1, 0})), west = WallHas(walls, WallPlus(pos, {-1, 0}));
        if (walls && east && !west) return "HMiddleLeft";
        if (walls && west && !east) return "HMiddleRight";
        return "HMiddle";
    }
    const bool above = WallHas(walls, WallPlus(pos, {0, 1})), below = WallHas(walls, WallPlus(pos, {0, -1}));
    if (walls && above && !below) return "VMiddleBtm";
    if (walls && below && !above) return "VMiddleUp";
    return "VMiddle";
}

std::string_view WallInnerCorner(std::uint8_t mask, Vector2Int pos, const Wpm::Cells* walls, const Wpm::Cells* floors) {
    const std::uint8_t c = mask & Wpm::Cardinals;
    if (floors) {
        // The mask is taken afresh from the floors, so these four checks do not depend on the one
        // passed in. Each looks for floor on two adjacent sides plus the diagonal facing away from
        // them, as S and W with NE.
        const std::uint8_t full = Wpm::ComputeNeighborMask(pos, *floors);
        const std::uint8_t fc = full & Wpm::Cardinals;
        if (fc == (Wpm::S | Wpm::W) && (full & Wpm::NE)) return "CornerEdgesBottomLeftCornerTopRight";
        if (fc == (Wpm::E | Wpm::S) && (full & Wpm::NW)) return "CornerEdgesBottomRightCornerTopLeft";
        if (fc == (Wpm::W | Wpm::N) && (full & Wpm::SE)) return "CornerEdgesTopLeftCornerBottomRight";
        if (fc == (Wpm::N | Wpm::E) && (full & Wpm::SW)) return "CornerEdgesTopRightCornerBottomLeft";
        if (walls) {
            // The wall across the corner, when it turns the other way, closes a diagonal too.
            const auto across = [&](Vector2Int offset, std::uint8_t cardinals) {
                const Vector2Int cell = WallPlus(pos, offset);
                // The cardinals must match exactly; a wall with floor on a third side does not
                // count as the opposite corner.
                return walls->contains(cell) && WallCardinalsOf(cell, *floors) == cardinals;
            };
            if (c == (Wpm::W | Wpm::N)) return across({0, -1}, Wpm::E | Wpm::S) ? "CornerEdgesTopLeftCornerBottomRight" : "CornerEdgesTopLeft";
            if (c == (Wpm::N | Wpm::E)) return across({0, -1}, Wpm::S | Wpm::W) ? "CornerEdgesTopRightCornerBottomLeft" : "CornerEdgesTopRight";
            if (c == (Wpm::S | Wpm::W)) return across({0, 1}, Wpm::N | Wpm::E) ? "CornerEdgesBottomLeftCornerTopRight" : "CornerEdgesBtmLeft";
            // Only E with S is left here, as the caller passes two adjacent cardinals.
            return across({0, 1}, Wpm::W | Wpm::N) ? "CornerEdgesBottomRightCornerTopLeft" : "CornerEdgesBtmRight";
        }
    }
    if (c == (Wpm::W | Wpm::N)) return "CornerEdgesTopLeft";
    if (c == (Wpm::S | Wpm::W)) return "CornerEdgesBtmLeft";
    if (c == (Wpm::N | Wpm::E)) return "CornerEdgesTopRight";
    return "CornerEdgesBtmRight";
}

std::string_view WallTipTile(std::uint8_t c, Vector2Int pos, const Wpm::Cells* walls, const Wpm::Cells* floors) {
    // Three sides have floor, so exactly one bit remains: the side where the wall may continue.
    const std::uint8_t missing = Wpm::Cardinals & ~c;
    const bool both = walls && floors;
    // The wall going on past the open side, and its own neighbourhood.
    const auto beyond = [&](Vector2Int offset, std::uint8_t exact, std::uint8_t sides) {
        if (!both) return false;
        const Vector2Int cell = WallPlus(pos, offset);
        if (!walls->contains(cell)) return false;
        const std::uint8_t m = Wpm::ComputeNeighborMask(cell, *floors);
        // The neighbour carries the wall on if its only floors are the two diagonals beside this
        // tile, or if it has floor along a side of the strip. With floor at E, S and W, a wall
        // above that also has floor to its east gives VMiddleBtm; otherwise the tile is a closed
        // tip.
        return m == exact || (m & sides) != 0;
    };
    switch (missing) {
    case Wpm::N: return beyond({0, 1}, Wpm::SE | Wpm::SW, Wpm::E | Wpm::W) ? "VMiddleBtm" : "CornersBottom";
    case Wpm::E: return beyond({1, 0}, Wpm::SW | Wpm::NW, Wpm::N | Wpm::S) ? "HMiddleLeft" : "CornersLeft";
    case Wpm::S: return beyond({0, -1}, Wpm::NE | Wpm::NW, Wpm::E | Wpm::W) ? "VMiddleUp" : "CornersAll";
    default: return beyond({-1, 0}, Wpm::NE | Wpm::SE, Wpm::N | Wpm::S) ? "HMiddleRight" : "CornersRight";
    }
}

}  // namespace

// Bit i stands for Offsets[i], so the order of Offsets and the direction constants must stay in
// step.
std::uint8_t CtcWallPatternMatcher::ComputeNeighborMask(Vector2Int pos, const Cells& floors) {
    std::uint8_t mask = 0;
    for (std::size_t i = 0; i < Offsets.size(); ++i)
        if (floors.contains(WallPlus(pos, Offsets[i]))) mask |= static_cast<std::uint8_t>(1u << i);
    return mask;
}

// Diagonal neighbours count too, which closes the corners: a single floor gets a ring of eight
// walls. The set drops cells reached from several floors.
CtcWallPatternMatcher::Cells CtcWallPatternMatcher::ComputeWallPositions(const Cells& floors) {
    Cells walls;
    for (const Vector2Int floor : floors)
        for (const Vector2Int offset : Offsets)
            if (const Vector2Int cell = WallPlus(floor, offset); !floors.contains(cell)) walls.insert(cell);
    return walls;
}

// Floods the outside from the border of an enlarged box; whatever is neither floor nor flooded is
// enclosed. Cells of a hole that touch a floor are returned here and by ComputeWallPositions
// alike.
CtcWallPatternMatcher::Cells CtcWallPatternMatcher::ComputeInnerSpacePositions(const Cells& floors) {
    if (floors.empty()) return {};
    Vector2Int min = *floors.begin(), max = min;
    for (const Vector2Int cell : floors) {
        min = {std::min(min.x, cell.x), std::min(min.y, cell.y)};
        max = {std::max(max.x, cell.x), std::max(max.y, cell.y)};
    }
    // The margin of one cell keeps the border free of floor, so the outside is connected all the
    // way round.
    const Vector2Int low{min.x - 1, min.y - 1}, high{max.x + 1, max.y + 1};
    const auto inside = [&](Vector2Int c) { return c.x >= low.x && c.x <= high.x && c.y >= low.y && c.y <= high.y; };
    Cells exterior;
    std::deque<Vector2Int> open;
    const auto reach = [&](Vector2Int cell) {
        // A cell is marked when queued, not when taken out, so it enters the queue once and the
        // flood ends.
        if (inside(cell) && !floors.contains(cell) && exterior.insert(cell).second) open.push_back(cell);
    };
    for (int x = low.x; x <= high.x; ++x) {
        reach({x, low.y});
        reach({x, high.y});
    }
    for (int y = low.y; y <= high.y; ++y) {
        reach({low.x, y});
        reach({high.x, y});
    }
    while (!open.empty()) {
        const Vector2Int cell = open.front();
        open.pop_front();
        // Only straight steps, so floors that touch at a corner form a barrier: (1, 0), (0, 1),
        // (2, 1) and (1, 2) enclose (1, 1).
        for (const Vector2Int step : {Vector2Int{0, 1}, Vector2Int{0, -1}, Vector2Int{1, 0}, Vector2Int{-1, 0}}) reach(WallPlus(cell, step));
    }
    Cells inner;
    // The margin is always outside, so scanning the floors' own box is enough.
    for (int y = min.y; y <= max.y; ++y)
        for (int x = min.x; x <= max.x; ++x)
            if (!floors.contains({x, y}) && !exterior.contains({x, y})) inner.insert({x, y});
    return inner;
}

// The names are views of string literals, so they stay valid after the call. An empty name means
// the mask had no floor neighbour.
std::string_view CtcWallPatternMatcher::SelectTile(std::uint8_t mask, Vector2Int pos, const Cells* walls, const Cells* floors) {
    const std::uint8_t c = mask & Cardinals;
    const std::uint8_t d = mask & Diagonals;
    switch (CountBits(c)) {
    case 0: return WallOuterCorner(d, pos, walls);
    case 1: return WallStraightEdge(c, d);
    case 2: return AreOpposite(c) ? WallThin(c, pos, walls) : WallInnerCorner(mask, pos, walls, floors);
    case 3: return WallTipTile(c, pos, walls, floors);
    default: return "Inner";
    }
}

// Bits above the lowest eight are ignored, so 0x1FF counts as 8.
int CtcWallPatternMatcher::CountBits(std::uint32_t value) { return std::popcount(value & 0xFFu); }

bool CtcWallPatternMatcher::AreOpposite(std::uint8_t cardinals) { return cardinals == (N | S) || cardinals == (E | W); }

std::string CtcWallPatternMatcher::MaskToString(std::uint8_t mask) {
    // Each flag prints as one digit and the mask as two, so the text always fits.
    char text[64];
    const auto bit = [mask](std::uint8_t b) { return (mask & b) ? 1 : 0; };
    std::snprintf(text, sizeof text, "N:%d NE:%d E:%d SE:%d S:%d SW:%d W:%d NW:%d (0x%02X)", bit(N), bit(NE), bit(E), bit(SE), bit(S), bit(SW), bit(W), bit(NW),
                  static_cast<unsigned>(mask));
    return text;
}

}  // namespace parlor::capturecat
