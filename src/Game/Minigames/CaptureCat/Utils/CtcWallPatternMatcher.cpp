#include "Game/Minigames/CaptureCat/Utils/CtcWallPatternMatcher.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <deque>

namespace parlor::capturecat {

namespace {

using M = CtcWallPatternMatcher;

Vector2Int Plus(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }

bool Has(const M::Cells* cells, Vector2Int cell) { return cells && cells->contains(cell); }

std::uint8_t CardinalsOf(Vector2Int cell, const M::Cells& floors) { return M::ComputeNeighborMask(cell, floors) & M::Cardinals; }

std::string_view OuterCorner(std::uint8_t d, Vector2Int pos, const M::Cells* walls) {
    if (d == (M::NE | M::SE) && Has(walls, Plus(pos, {1, 0}))) return "CornersRight";
    if (d == (M::SW | M::NW) && Has(walls, Plus(pos, {-1, 0}))) return "CornersLeft";
    if (d == (M::NE | M::NW) && Has(walls, Plus(pos, {0, 1}))) return "CornersBottom";
    if (d == (M::SE | M::SW) && Has(walls, Plus(pos, {0, -1}))) return "CornersTop";
    if (d & M::NE) return "BtmCornerTL";
    if (d & M::SE) return "TopCornerBL";
    if (d & M::SW) return "TopCornerBR";
    if (d & M::NW) return "BtmCornerTR";
    return {};
}

std::string_view StraightEdge(std::uint8_t c, std::uint8_t d) {
    switch (c) {
    case M::N: return (d & M::SW) ? "BtmEdgeCornerTopLeft" : (d & M::SE) ? "BtmEdgeCornerTopRight" : "Bottom";
    case M::E: return (d & M::SW) ? "LeftEdgeCornerBottomRight" : (d & M::NW) ? "CornerEdgesBottomLeftCornerTopRight" : "Left";
    case M::S:
        if ((d & M::NW) && (d & M::NE)) return "TopEdgeCornerRightAndLeftBottom";
        return (d & M::NW) ? "TopEdgeCornerBtmLeft" : (d & M::NE) ? "TopEdgeCornerBtmRight" : "Top";
    default: return (d & M::SE) ? "RightEdgeCornerBottomLeft" : (d & M::NE) ? "CornerEdgesBottomRightCornerTopLeft" : "Right";
    }
}

std::string_view ThinWall(std::uint8_t c, Vector2Int pos, const M::Cells* walls) {
    if (c == (M::N | M::S)) {
        const bool east = Has(walls, Plus(pos, {1, 0})), west = Has(walls, Plus(pos, {-1, 0}));
        if (walls && east && !west) return "HMiddleLeft";
        if (walls && west && !east) return "HMiddleRight";
        return "HMiddle";
    }
    const bool above = Has(walls, Plus(pos, {0, 1})), below = Has(walls, Plus(pos, {0, -1}));
    if (walls && above && !below) return "VMiddleBtm";
    if (walls && below && !above) return "VMiddleUp";
    return "VMiddle";
}

std::string_view InnerCorner(std::uint8_t mask, Vector2Int pos, const M::Cells* walls, const M::Cells* floors) {
    const std::uint8_t c = mask & M::Cardinals;
    if (floors) {
        const std::uint8_t full = M::ComputeNeighborMask(pos, *floors);
        const std::uint8_t fc = full & M::Cardinals;
        if (fc == (M::S | M::W) && (full & M::NE)) return "CornerEdgesBottomLeftCornerTopRight";
        if (fc == (M::E | M::S) && (full & M::NW)) return "CornerEdgesBottomRightCornerTopLeft";
        if (fc == (M::W | M::N) && (full & M::SE)) return "CornerEdgesTopLeftCornerBottomRight";
        if (fc == (M::N | M::E) && (full & M::SW)) return "CornerEdgesTopRightCornerBottomLeft";
        if (walls) {
            // The wall across the corner, when it turns the other way, closes a diagonal too.
            const auto across = [&](Vector2Int offset, std::uint8_t cardinals) {
                const Vector2Int cell = Plus(pos, offset);
                return walls->contains(cell) && CardinalsOf(cell, *floors) == cardinals;
            };
            if (c == (M::W | M::N)) return across({0, -1}, M::E | M::S) ? "CornerEdgesTopLeftCornerBottomRight" : "CornerEdgesTopLeft";
            if (c == (M::N | M::E)) return across({0, -1}, M::S | M::W) ? "CornerEdgesTopRightCornerBottomLeft" : "CornerEdgesTopRight";
            if (c == (M::S | M::W)) return across({0, 1}, M::N | M::E) ? "CornerEdgesBottomLeftCornerTopRight" : "CornerEdgesBtmLeft";
            return across({0, 1}, M::W | M::N) ? "CornerEdgesBottomRightCornerTopLeft" : "CornerEdgesBtmRight";
        }
    }
    if (c == (M::W | M::N)) return "CornerEdgesTopLeft";
    if (c == (M::S | M::W)) return "CornerEdgesBtmLeft";
    if (c == (M::N | M::E)) return "CornerEdgesTopRight";
    return "CornerEdgesBtmRight";
}

std::string_view WallTip(std::uint8_t c, Vector2Int pos, const M::Cells* walls, const M::Cells* floors) {
    const std::uint8_t missing = M::Cardinals & ~c;
    const bool both = walls && floors;
    // The wall going on past the open side, and its own neighbourhood.
    const auto beyond = [&](Vector2Int offset, std::uint8_t exact, std::uint8_t sides) {
        if (!both) return false;
        const Vector2Int cell = Plus(pos, offset);
        if (!walls->contains(cell)) return false;
        const std::uint8_t m = M::ComputeNeighborMask(cell, *floors);
        return m == exact || (m & sides) != 0;
    };
    switch (missing) {
    case M::N: return beyond({0, 1}, M::SE | M::SW, M::E | M::W) ? "VMiddleBtm" : "CornersBottom";
    case M::E: return beyond({1, 0}, M::SW | M::NW, M::N | M::S) ? "HMiddleLeft" : "CornersLeft";
    case M::S: return beyond({0, -1}, M::NE | M::NW, M::E | M::W) ? "VMiddleUp" : "CornersAll";
    default: return beyond({-1, 0}, M::NE | M::SE, M::N | M::S) ? "HMiddleRight" : "CornersRight";
    }
}

}  // namespace

std::uint8_t CtcWallPatternMatcher::ComputeNeighborMask(Vector2Int pos, const Cells& floors) {
    std::uint8_t mask = 0;
    for (std::size_t i = 0; i < Offsets.size(); ++i)
        if (floors.contains(Plus(pos, Offsets[i]))) mask |= static_cast<std::uint8_t>(1u << i);
    return mask;
}

CtcWallPatternMatcher::Cells CtcWallPatternMatcher::ComputeWallPositions(const Cells& floors) {
    Cells walls;
    for (const Vector2Int floor : floors)
        for (const Vector2Int offset : Offsets)
            if (const Vector2Int cell = Plus(floor, offset); !floors.contains(cell)) walls.insert(cell);
    return walls;
}

CtcWallPatternMatcher::Cells CtcWallPatternMatcher::ComputeInnerSpacePositions(const Cells& floors) {
    if (floors.empty()) return {};
    Vector2Int min = *floors.begin(), max = min;
    for (const Vector2Int cell : floors) {
        min = {std::min(min.x, cell.x), std::min(min.y, cell.y)};
        max = {std::max(max.x, cell.x), std::max(max.y, cell.y)};
    }
    const Vector2Int low{min.x - 1, min.y - 1}, high{max.x + 1, max.y + 1};
    const auto inside = [&](Vector2Int c) { return c.x >= low.x && c.x <= high.x && c.y >= low.y && c.y <= high.y; };
    Cells exterior;
    std::deque<Vector2Int> open;
    const auto reach = [&](Vector2Int cell) {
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
        for (const Vector2Int step : {Vector2Int{0, 1}, Vector2Int{0, -1}, Vector2Int{1, 0}, Vector2Int{-1, 0}}) reach(Plus(cell, step));
    }
    Cells inner;
    for (int y = min.y; y <= max.y; ++y)
        for (int x = min.x; x <= max.x; ++x)
            if (!floors.contains({x, y}) && !exterior.contains({x, y})) inner.insert({x, y});
    return inner;
}

std::string_view CtcWallPatternMatcher::SelectTile(std::uint8_t mask, Vector2Int pos, const Cells* walls, const Cells* floors) {
    const std::uint8_t c = mask & Cardinals;
    const std::uint8_t d = mask & Diagonals;
    switch (CountBits(c)) {
    case 0: return OuterCorner(d, pos, walls);
    case 1: return StraightEdge(c, d);
    case 2: return AreOpposite(c) ? ThinWall(c, pos, walls) : InnerCorner(mask, pos, walls, floors);
    case 3: return WallTip(c, pos, walls, floors);
    default: return "Inner";
    }
}

int CtcWallPatternMatcher::CountBits(std::uint32_t value) { return std::popcount(value & 0xFFu); }

bool CtcWallPatternMatcher::AreOpposite(std::uint8_t cardinals) { return cardinals == (N | S) || cardinals == (E | W); }

std::string CtcWallPatternMatcher::MaskToString(std::uint8_t mask) {
    char text[64];
    const auto bit = [mask](std::uint8_t b) { return (mask & b) ? 1 : 0; };
    std::snprintf(text, sizeof text, "N:%d NE:%d E:%d SE:%d S:%d SW:%d W:%d NW:%d (0x%02X)", bit(N), bit(NE), bit(E), bit(SE), bit(S), bit(SW), bit(W), bit(NW),
                  static_cast<unsigned>(mask));
    return text;
}

}  // namespace parlor::capturecat
