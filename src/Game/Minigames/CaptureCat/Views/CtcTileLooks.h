#pragma once

#include <string_view>

#include "Utilities/Vector2Int.h"
#include "engine/world/Tilemap.h"

namespace parlor::capturecat {

class CtcTilePalette;

// How a board tile is drawn: the palette's picture when it names one, else a look of its own
// built from the tile's name, so every one of the palette's tiles shows without art.
class CtcTileLooks {
public:
    static constexpr int OrderInLayer = -50;

    static engine::TileLook Look(const CtcTilePalette* palette, std::string_view tile, bool inner, Vector2Int cell);
    // Whether a drawn look comes from the tile's name rather than a palette picture.
    static bool IsProcedural(const CtcTilePalette* palette, std::string_view tile);
};

}  // namespace parlor::capturecat
