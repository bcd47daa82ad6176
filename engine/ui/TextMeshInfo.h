#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A laid-out text as quads, one per character, in the text's local space (y up, from the pivot).
// Character i owns vertices[vertexIndex .. vertexIndex + 3]: bottom-left, top-left, top-right,
// bottom-right. Spaces and line breaks have quads too but are not visible.
struct TextMeshInfo {
    struct Character {
        std::string utf8;  // the character's bytes in the text
        bool isVisible = false;
        int vertexIndex = 0;
        int line = 0;
    };

    std::vector<Character> characterInfo;
    std::vector<Vector3> vertices;
    // Multiplied with the text's colour.
    std::vector<Color> colors;

    int CharacterCount() const { return static_cast<int>(characterInfo.size()); }
};

}  // namespace engine
