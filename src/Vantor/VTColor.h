#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace parlor {

// A colour in 32 bits for configs: r in the lowest byte, then g, b, and a in the highest.
// JSON: {"r": 0-255, "g": ..., "b": ..., "a": ...}.
struct VTColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Each channel clamped to [0, 1], scaled to 255 and rounded half to even.
    static VTColor FromColor(const engine::Color& color);
    static VTColor FromPacked(std::uint32_t packed);

    engine::Color ToColor() const;
    std::uint32_t Packed() const;
    std::size_t Hash() const;

    friend bool operator==(const VTColor&, const VTColor&) = default;
};

void to_json(nlohmann::json& json, const VTColor& color);
void from_json(const nlohmann::json& json, VTColor& color);

}  // namespace parlor

template <>
struct std::hash<parlor::VTColor> {
    std::size_t operator()(const parlor::VTColor& color) const noexcept { return color.Hash(); }
};
