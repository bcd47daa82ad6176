#pragma once

#include <cstddef>

#include "engine/render/IRenderer.h"

namespace engine {

// Draws nothing; counts frames and items so tests can see that rendering ran.
class NullRenderer final : public IRenderer {
public:
    void Render(const DrawList& list) override;
    int OutputWidth() const override { return _width; }
    int OutputHeight() const override { return _height; }
    int FrameCount() const override { return _frames; }
    size_t LastItemCount() const { return _lastItems; }
    size_t TotalItemCount() const { return _totalItems; }

private:
    int _width = 0, _height = 0;
    int _frames = 0;
    size_t _lastItems = 0, _totalItems = 0;
};

}  // namespace engine
