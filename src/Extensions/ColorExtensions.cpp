/*
 * Shifts a colour's brightness by converting it to hue, saturation and value, changing one of the
 * latter two, and converting back.
 */
#include "Extensions/ColorExtensions.h"

#include <algorithm>
#include <cmath>

namespace parlor {
namespace {

struct Hsv {
    float h = 0, s = 0, v = 0;  // h in [0, 1)
};

Hsv ToHsv(const engine::Color& c) {
    float max = std::max({c.r, c.g, c.b});
    float min = std::min({c.r, c.g, c.b});
    Hsv hsv;
    hsv.v = max;
    float delta = max - min;
    // Also keeps the divisions below from dividing by zero.
    if (max <= 0 || delta <= 0) return hsv;  // black or grey: no hue, no saturation
    hsv.s = delta / max;
    float sector;
    if (max == c.r)
        sector = (c.g - c.b) / delta;
    else if (max == c.g)
        sector = 2 + (c.b - c.r) / delta;
    else
        sector = 4 + (c.r - c.g) / delta;
    hsv.h = sector / 6;
    // Hue is negative when red is largest and blue exceeds green: (1, 0, 0.5) gives sector -0.5,
    // so h is about -0.083 and wraps to 0.917.
    if (hsv.h < 0) hsv.h += 1;
    return hsv;
}

engine::Color FromHsv(const Hsv& hsv, float alpha) {
    if (hsv.s <= 0) return {hsv.v, hsv.v, hsv.v, alpha};
    float scaled = hsv.h * 6;
    float sector = std::floor(scaled);
    float f = scaled - sector;
    float p = hsv.v * (1 - hsv.s);
    float q = hsv.v * (1 - hsv.s * f);
    float t = hsv.v * (1 - hsv.s * (1 - f));
    // A tiny negative hue plus 1 can round to exactly 1, which gives sector 6; the remainder takes
    // it back to 0.
    switch (static_cast<int>(sector) % 6) {
        case 0: return {hsv.v, t, p, alpha};
        case 1: return {q, hsv.v, p, alpha};
        case 2: return {p, hsv.v, t, alpha};
        case 3: return {p, q, hsv.v, alpha};
        case 4: return {t, p, hsv.v, alpha};
        default: return {hsv.v, p, q, alpha};
    }
}

}  // namespace

// Pure red with offset 0.25 drops to saturation 0.75 and gives (1, 0.25, 0.25); with -0.25 it
// gives (0.75, 0, 0). Greys have no saturation to lose, so a positive offset leaves them as they
// are.
engine::Color ColorExtensions::AdjustBrightness(engine::Color color, float brightnessOffset) {
    Hsv hsv = ToHsv(color);
    if (brightnessOffset >= 0)
        hsv.s = std::clamp(hsv.s - brightnessOffset, 0.0f, 1.0f);
    else
        hsv.v = std::clamp(hsv.v + brightnessOffset, 0.0f, 1.0f);
    return FromHsv(hsv, color.a);
}

}  // namespace parlor
