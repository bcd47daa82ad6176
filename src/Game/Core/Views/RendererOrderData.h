#pragma once

#include "engine/core/Ref.h"
#include "engine/world/Renderer2D.h"

namespace parlor {

// One renderer of a layered view and the offset added to the view's base order.
struct RendererOrderData {
    engine::Ref<engine::Renderer2D> Renderer;
    int Order = 0;
};

}  // namespace parlor
