#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

// The built-in sprites, drawn from distance functions so their edges are antialiased at any
// resolution. Shapes are white (tinted by the renderer) except the coin, which is gold.
class ProceduralSprites {
public:
    static const std::vector<std::string_view>& Keys();
    // Draws `key` with its longer side near `size` texels; false for a key it does not know.
    static bool Make(std::string_view key, int size, Bitmap& image, std::array<float, 4>& border);
};

}  // namespace engine
