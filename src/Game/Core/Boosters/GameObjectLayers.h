#pragma once

#include <string_view>

namespace parlor {

// The board's drawing layers, by name: the game camera draws "Default", the highlight camera
// stacked on it draws "GameHighlighted".
struct GameObjectLayers {
    static constexpr int Default = 0;
    static constexpr int GameHighlighted = 1;

    // -1 for a name that is no layer.
    static constexpr int NameToLayer(std::string_view name) {
        if (name == "Default") return Default;
        if (name == "GameHighlighted") return GameHighlighted;
        return -1;
    }
};

}  // namespace parlor
