/*
 * Stores per-renderer property values in three flat lists of id and value, one each for floats,
 * colours and textures. Names become ids through a hash, and the getters and setters share the
 * linear search in Find. The lists are independent, so one id may hold a float, a colour and a
 * texture at once.
 */
#include "engine/world/MaterialPropertyBlock.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

template <class T>
auto Find(std::vector<std::pair<int, T>>& entries, int id) {
    return std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e.first == id; });
}

template <class T>
auto Find(const std::vector<std::pair<int, T>>& entries, int id) {
    return std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e.first == id; });
}

// Replacing in place keeps each id at most once per list, so Find can stop at the first match. New
// ids go at the end, and the defaulted equality compares entries in that order.
template <class T>
void Set(std::vector<std::pair<int, T>>& entries, int id, T value) {
    auto it = Find(entries, id);
    if (it != entries.end()) it->second = std::move(value);
    else entries.emplace_back(id, std::move(value));
}

}  // namespace

int MaterialPropertyBlock::PropertyToId(std::string_view name) {
    // FNV-1a: stable across runs and needs no table shared by the process.
    uint32_t hash = 0x811C9DC5u;
    // The unsigned char keeps bytes above 127 from sign-extending into the upper bits, and the
    // multiplication wraps modulo 2^32 by design.
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    // Ids can be negative, so they serve as keys and not as indices.
    return static_cast<int>(hash);
}

void MaterialPropertyBlock::SetFloat(int id, float value) { Set(_floats, id, value); }

void MaterialPropertyBlock::SetColor(int id, Color value) { Set(_colors, id, value); }

float MaterialPropertyBlock::GetFloat(int id) const {
    auto it = Find(_floats, id);
    return it != _floats.end() ? it->second : 0.0f;
}

Color MaterialPropertyBlock::GetColor(int id) const {
    auto it = Find(_colors, id);
    return it != _colors.end() ? it->second : Color::Clear();
}

bool MaterialPropertyBlock::HasFloat(int id) const { return Find(_floats, id) != _floats.end(); }

bool MaterialPropertyBlock::HasColor(int id) const { return Find(_colors, id) != _colors.end(); }

void MaterialPropertyBlock::SetTexture(int id, std::string spriteKey) { Set(_textures, id, std::move(spriteKey)); }

const std::string& MaterialPropertyBlock::GetTexture(int id) const {
    // A static string gives the returned reference something that outlives the call when the id is
    // unset.
    static const std::string none;
    auto it = Find(_textures, id);
    return it != _textures.end() ? it->second : none;
}

bool MaterialPropertyBlock::HasTexture(int id) const { return Find(_textures, id) != _textures.end(); }

void MaterialPropertyBlock::Clear() {
    _floats.clear();
    _colors.clear();
    _textures.clear();
}

}  // namespace engine
