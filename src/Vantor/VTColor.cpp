/*
 * Converts a colour between float channels, bytes, one packed 32-bit number and JSON. Going from
 * floats to bytes rounds, while packing and unpacking are exact inverses. The hash is taken from
 * the packed number, so equal colours hash alike.
 */
#include "Vantor/VTColor.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace parlor {
namespace {

std::uint8_t ToByte(float channel) {
    // nearbyint rounds half to even in the default rounding mode: 0.5 * 255 = 127.5 gives 128.
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

VTColor VTColor::FromColor(const engine::Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

VTColor VTColor::FromPacked(std::uint32_t packed) {
    // Each cast keeps the low eight bits, so 0x04030201 gives r 1, g 2, b 3 and a 4.
    return {static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8), static_cast<std::uint8_t>(packed >> 16),
            static_cast<std::uint8_t>(packed >> 24)};
}

engine::Color VTColor::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

std::uint32_t VTColor::Packed() const {
    // Widened before the shift: a byte promotes to int, where an alpha of 128 or more shifted by
    // 24 would reach the sign bit.
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16 |
           static_cast<std::uint32_t>(a) << 24;
}

std::size_t VTColor::Hash() const { return std::hash<std::uint32_t>{}(Packed()); }

void to_json(nlohmann::json& json, const VTColor& color) {
    json = nlohmann::json{{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
}

void from_json(const nlohmann::json& json, VTColor& color) {
    // Like any record: a missing member keeps its default.
    color.r = json.value("r", std::uint8_t{0});
    color.g = json.value("g", std::uint8_t{0});
    color.b = json.value("b", std::uint8_t{0});
    color.a = json.value("a", std::uint8_t{0});
}

}  // namespace parlor
