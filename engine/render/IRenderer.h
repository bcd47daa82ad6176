#pragma once

namespace engine {

class DrawList;

// Draws one frame's DrawList. Backends: an SDL window, an image in memory, nothing.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render(const DrawList& list) = 0;
    // Size in pixels of what the last frame was drawn into.
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;
    virtual int FrameCount() const = 0;
};

}  // namespace engine
