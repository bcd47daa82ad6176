#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace parlor::closetsort {

// The closet's backdrop pieces around the board; the background manager fits them to the camera.
class BackgroundsView : public engine::Component {
public:
    BackgroundsView() { _receivesUpdates = false; }

    engine::Ref<engine::SpriteRenderer> AboveTop;
    engine::Ref<engine::SpriteRenderer> Top;
    engine::Ref<engine::SpriteRenderer> Bottom;
    engine::Ref<engine::SpriteRenderer> BelowBottom;
    engine::Ref<engine::SpriteRenderer> Left;
    engine::Ref<engine::SpriteRenderer> Right;
    engine::Ref<engine::SpriteRenderer> Shadow;
};

}  // namespace parlor::closetsort
