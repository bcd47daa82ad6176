#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

// A texture shown through a UV rectangle (origin bottom left, y up; sizes above 1 tile it).
class RawImage : public Graphic {
public:
    const std::string& Texture() const { return _texture; }
    void SetTexture(std::string key) { _texture = std::move(key); }
    engine::Rect UvRect() const { return _uvRect; }
    void SetUvRect(engine::Rect uv) { _uvRect = uv; }

    void Populate(DrawList& list, float alpha) const override;

private:
    std::string _texture;
    engine::Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
