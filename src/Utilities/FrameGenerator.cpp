/*
 * Surrounds the cells that hold 1 with frame pieces, sorts those pieces into kinds and prints
 * board and frame as text. GenerateFrame finds the positions and gives each a first kind from its
 * offset to a cell. DetermineFrameTypes then overwrites the kinds in place by looking outward from
 * each piece, leaving positions alone. Positions are x, y pairs while IntGrid takes the row first,
 * so y leads in the grid calls.
 */
#include "Utilities/FrameGenerator.h"

#include <algorithm>
#include <set>

namespace parlor {
namespace {

// The kind of the piece at (dx, dy) from a board cell.
FrameType TypeForOffset(int dx, int dy) {
    if (dy == 1) return dx == -1 ? FrameType::BottomRight : dx == 1 ? FrameType::BottomLeft : FrameType::Top;
    if (dy == -1) return dx == -1 ? FrameType::TopRight : dx == 1 ? FrameType::TopLeft : FrameType::Bottom;
    return dx == -1 ? FrameType::Right : FrameType::Left;
}

// Contains comes first because At throws outside the grid, and callers ask about positions one
// step beyond the edge.
bool IsBoardCell(const IntGrid& field, int x, int y) { return field.Contains(y, x) && field.At(y, x) == 1; }

}  // namespace

std::vector<FramePiece> FrameGenerator::GenerateFrame(const IntGrid& grid) {
    std::vector<FramePiece> pieces;
    std::set<Vector2Int> seen;
    for (int y = 0; y < grid.Rows(); ++y) {
        for (int x = 0; x < grid.Columns(); ++x) {
            if (grid.At(y, x) != 1) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0) continue;
                    // Can be -1 or one past the last index, which is how the frame reaches outside
                    // the grid.
                    int nx = x + dx, ny = y + dy;
                    // Any non-zero neighbour is part of the board, framed or not.
                    if (!IsOutsideBounds(nx, ny, grid.Columns(), grid.Rows()) && grid.At(ny, nx) != 0) continue;
                    // The insert succeeds only for a new position, so each gets one piece. A 1x1
                    // grid holding 1 gives eight pieces, from (-1, -1) to (1, 1).
                    if (seen.insert({nx, ny}).second) pieces.push_back({{nx, ny}, TypeForOffset(dx, dy)});
                }
            }
        }
    }
    return pieces;
}

void FrameGenerator::DetermineFrameTypes(std::vector<FramePiece>& simpleFrame, const IntGrid& gameField) {
    for (FramePiece& piece : simpleFrame) piece.frameType = DetermineFrameType(piece.position, gameField);
}

FrameType FrameGenerator::DetermineFrameType(Vector2Int position, const IntGrid& gameField) {
    auto board = [&](int dx, int dy) { return IsBoardCell(gameField, position.x + dx, position.y + dy); };
    bool left = board(-1, 0), right = board(1, 0), previous = board(0, -1), next = board(0, 1);
    // The order decides: two adjacent sides with an empty diagonal between them win over the
    // single-side tests below, which would also match.
    if (left && previous && !board(-1, -1)) return FrameType::TopLeft;
    if (right && previous && !board(1, -1)) return FrameType::TopRight;
    if (left && next && !board(-1, 1)) return FrameType::BottomLeft;
    if (right && next && !board(1, 1)) return FrameType::BottomRight;
    if (previous && !next) return FrameType::Top;
    if (next && !previous) return FrameType::Bottom;
    if (left && !right) return FrameType::Left;
    if (right && !left) return FrameType::Right;
    // From here on the sides are opposite pairs or absent; a piece between the rows above and
    // below counts as Top.
    if (previous && next) return FrameType::Top;
    if (left && right) return FrameType::Left;
    return FrameType::Top;
}

std::string FrameGenerator::VisualizeGridWithFrame(const IntGrid& gameField, const std::vector<FramePiece>& simpleFrame) {
    // Starts from the grid and widens to the pieces, so a piece at (-1, -1) adds a line above and
    // a column to the left.
    int minX = 0, minY = 0, maxX = gameField.Columns() - 1, maxY = gameField.Rows() - 1;
    std::set<Vector2Int> frame;
    for (const FramePiece& piece : simpleFrame) {
        frame.insert(piece.position);
        minX = std::min(minX, piece.position.x);
        maxX = std::max(maxX, piece.position.x);
        minY = std::min(minY, piece.position.y);
        maxY = std::max(maxY, piece.position.y);
    }
    std::string text;
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            if (IsBoardCell(gameField, x, y)) text += "█ ";
            else if (frame.count({x, y})) text += "□ ";
            else text += "  ";
        }
        text += "\n";
    }
    return text;
}

bool FrameGenerator::IsOutsideBounds(int x, int y, int width, int height) { return x >= width || y >= height || x < 0 || y < 0; }

}  // namespace parlor
