#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/core/Math.h"

namespace parlor {

// The properties a pass draws with, set by id (looked up once per name with PropertyToId). A
// property never set reads as its caller's default. Every set changes Revision, so a pass knows
// to redraw what it computed from them.
class ShaderMaterial {
public:
    virtual ~ShaderMaterial() = default;

    // The same id for the same name for the whole run.
    static int PropertyToId(std::string_view name);

    virtual void SetFloat(int id, float value);
    virtual void SetColor(int id, engine::Color value);
    float GetFloat(int id, float fallback = 0) const;
    engine::Color GetColor(int id, engine::Color fallback = engine::Color::White()) const;
    uint64_t Revision() const { return _revision; }

private:
    std::map<int, float> _floats;
    std::map<int, engine::Color> _colors;
    uint64_t _revision = 0;
};

}  // namespace parlor
