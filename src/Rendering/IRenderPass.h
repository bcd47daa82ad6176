#pragma once

#include "Rendering/RenderPassEvent.h"

namespace parlor {

struct RenderFrame;

// A step added to the frame by a render feature.
class IRenderPass {
public:
    virtual ~IRenderPass() = default;
    virtual RenderPassEvent Event() const = 0;
    virtual void RecordRenderGraph(RenderFrame& frame) = 0;
};

}  // namespace parlor
