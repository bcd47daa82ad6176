/*
 * Reports the last list's own size as the output size, as no target exists.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void NullRenderer::Render(const DrawList& list) {
    _width = list.width;
    _height = list.height;
    _lastItems = list.Size();
    _totalItems += list.Size();
    ++_frames;
}

}  // namespace engine
