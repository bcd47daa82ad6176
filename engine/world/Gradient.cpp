/*
 * Sorts a gradient's keys once when they are set, so that evaluating can search them by bisection.
 * Colour and alpha go through the same interpolation separately.
 */
#include "engine/world/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// The value of keys sorted by time at `time`, held outside them.
template <class Key, class Value, class Get>
Value Interpolate(const std::vector<Key>& keys, float time, Value none, Get get) {
    if (keys.empty()) return none;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    // The first key later than `time`. The checks above leave `time` strictly between the first
    // and last keys, so both neighbours exist. Between keys at 0.2 and 0.6, a time of 0.3 gives t
    // = 0.25.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    const float t = span > 0 ? (time - prev->time) / span : 1;
    return get(*prev) + (get(*next) - get(*prev)) * t;
}

}  // namespace

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    // Stable, so keys of equal time keep the order they were given in; two such keys between
    // others make a hard step from the first to the second.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color rgb = Interpolate(_colorKeys, time, Color::White(), [](const ColorKey& k) { return k.color; });
    // Replaces whatever alpha the colour keys carried.
    rgb.a = Interpolate(_alphaKeys, time, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return rgb;
}

}  // namespace engine
