#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Float and colour values a renderer hands its drawing instead of a material of its own, addressed
// by property ids. Setting a value that is there replaces it.
class MaterialPropertyBlock {
public:
    // The id of a property name: the same for every block and every run, so callers resolve their
    // names once.
    static int PropertyToId(std::string_view name);

    void SetFloat(int id, float value);
    void SetColor(int id, Color value);
    // Zero and clear when unset.
    float GetFloat(int id) const;
    Color GetColor(int id) const;
    bool HasFloat(int id) const;
    bool HasColor(int id) const;
    // A texture by sprite key (a gradient map, say); empty when unset.
    void SetTexture(int id, std::string spriteKey);
    const std::string& GetTexture(int id) const;
    bool HasTexture(int id) const;

    bool IsEmpty() const { return _floats.empty() && _colors.empty() && _textures.empty(); }
    void Clear();

    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    // A handful of entries each: a flat list beats a map.
    std::vector<std::pair<int, float>> _floats;
    std::vector<std::pair<int, Color>> _colors;
    std::vector<std::pair<int, std::string>> _textures;
};

}  // namespace engine
