#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace parlor::columnsort {

// The frame around the board: a background and an overlay inset from it.
class ColumnSortFrameView : public engine::Component {
public:
    ColumnSortFrameView() { _receivesUpdates = false; }

    // The background takes `size`, the overlay `size` less twice the overlay offset.
    void Configure(engine::Vector2 size, engine::Vector3 localPos);

    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<engine::SpriteRenderer> overlay;
    engine::Vector2 overlayOffset{0.1f, 0.2f};
};

}  // namespace parlor::columnsort
