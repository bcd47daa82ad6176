#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace parlor::columnsort {

// How one piece colour is drawn. Sprites are sprite-library keys; the library's shapes are grey,
// so `tint` gives the piece its colour and `veilHueMaterial` colours a veil that hides this piece.
struct RodItemSprites {
    std::string front;
    std::string back;
    std::string preview;
    engine::Color tint = engine::Color::White();
    engine::Color veilHueMaterial = engine::Color::White();
    // 0xRRGGBBAA.
    std::uint32_t activeSpriteGlowColor = 0;
    std::uint32_t activeSpriteOutlineGlowColor = 0;

    // Each channel ÷ 255.
    static engine::Color ToColor(std::uint32_t rgba);

    friend bool operator==(const RodItemSprites&, const RodItemSprites&) = default;
};

}  // namespace parlor::columnsort
