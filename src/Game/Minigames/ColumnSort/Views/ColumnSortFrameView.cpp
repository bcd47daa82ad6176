/*
 * Positions the frame and sizes its two sprites, skipping either one whose reference is empty.
 */
#include "Game/Minigames/ColumnSort/Views/ColumnSortFrameView.h"

#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsort {

void ColumnSortFrameView::Configure(engine::Vector2 size, engine::Vector3 localPos) {
    GetTransform().SetLocalPosition(localPos);
    if (engine::SpriteRenderer* b = background.Get()) b->SetSize(size);
    // With the default offset, a 4 by 5 frame gets a 3.8 by 4.6 overlay.
    if (engine::SpriteRenderer* o = overlay.Get()) o->SetSize({size.x - 2 * overlayOffset.x, size.y - 2 * overlayOffset.y});
}

}  // namespace parlor::columnsort
