#pragma once

#include <vector>

namespace parlor {

class IRenderPass;

// A configurable addition to the frame (an outline, a glow) that builds its passes in Create,
// offers them every frame and drops them in Dispose.
class IRenderFeature {
public:
    virtual ~IRenderFeature() = default;
    virtual void Create() = 0;
    virtual void AddRenderPasses(std::vector<IRenderPass*>& queue) = 0;
    // `disposing`: the feature is going away, not only being rebuilt.
    virtual void Dispose(bool disposing) = 0;
};

}  // namespace parlor
