#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DrawList;

// Cuts drawn items down to the union of convex mask pieces (window pixels): simple quads and
// meshes become meshes of the parts inside; other items pass unchanged. Pieces may overlap: each
// part is drawn once.
class MaskClipper {
public:
    // The items of `list` from index `first` on.
    static void Clip(DrawList& list, std::size_t first, const std::vector<std::vector<Vector2>>& pieces);
};

}  // namespace engine
