/*
 * Maps property names to integer ids and keeps float and colour values under those ids, in
 * separate maps.
 */
#include "Rendering/ShaderMaterial.h"

#include <string>

namespace parlor {

int ShaderMaterial::PropertyToId(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    auto it = ids.find(name);
    if (it != ids.end()) return it->second;
    // Ids follow first use: the first name gets 1, the second 2. Names are never removed, so the
    // size plus one is still free.
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

void ShaderMaterial::SetFloat(int id, float value) {
    _floats[id] = value;
    // Counts even a set to the value already held.
    ++_revision;
}

void ShaderMaterial::SetColor(int id, engine::Color value) {
    _colors[id] = value;
    ++_revision;
}

float ShaderMaterial::GetFloat(int id, float fallback) const {
    auto it = _floats.find(id);
    return it == _floats.end() ? fallback : it->second;
}

engine::Color ShaderMaterial::GetColor(int id, engine::Color fallback) const {
    auto it = _colors.find(id);
    return it == _colors.end() ? fallback : it->second;
}

}  // namespace parlor
