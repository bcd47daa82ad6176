#pragma once

#include "engine/core/Component.h"

namespace parlor::triplematch {

class TRMFieldCamera;

// Draws a 3D-placed object through the field camera. It sits on a child of that object that
// holds the renderers: after the frame's motions it puts the child where the camera sees its
// parent (on the flat view plane of an engine camera at the origin with the same view size) and
// orders the renderers below it far to near.
class TRMProjectedView : public engine::Component {
public:
    TRMProjectedView() { _receivesUpdates = true; }

    const TRMFieldCamera* camera = nullptr;
    int baseOrder = 0;

    // Places the view now, as the late update does.
    void Project();

protected:
    void LateUpdate(float) override { Project(); }
};

}  // namespace parlor::triplematch
