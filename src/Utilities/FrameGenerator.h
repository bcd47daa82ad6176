#pragma once

#include <string>
#include <vector>

#include "Utilities/FramePiece.h"
#include "Utilities/IntGrid.h"

namespace parlor {

// The decorative frame around the cells of a board that hold 1: one piece per empty or outside
// position next to such a cell, with the sprite kind it needs. Pieces may lie one row or column
// outside the grid.
class FrameGenerator {
public:
    FrameGenerator() = delete;

    // In the order positions are first met (cells row by row, neighbours top row first); a
    // position seen from several cells keeps the kind the first one gave it.
    static std::vector<FramePiece> GenerateFrame(const IntGrid& grid);
    // Re-classifies every piece by which of its neighbours in `gameField` hold 1.
    static void DetermineFrameTypes(std::vector<FramePiece>& simpleFrame, const IntGrid& gameField);
    // "█ " for a board cell, "□ " for a frame piece, two spaces otherwise; one line per row.
    static std::string VisualizeGridWithFrame(const IntGrid& gameField, const std::vector<FramePiece>& simpleFrame);

private:
    static FrameType DetermineFrameType(Vector2Int position, const IntGrid& gameField);
    static bool IsOutsideBounds(int x, int y, int width, int height);
};

}  // namespace parlor
