#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace parlor {

// The one way the games' view templates add a drawn part.
struct SpriteTemplates {
    // A child of `parent` drawing the sprite library's `key` at `at`, sized and tinted, at `order`.
    static engine::SpriteRenderer* Add(engine::GameObject& parent, const char* name, const char* key, engine::Vector2 size,
                                       engine::Color color, engine::Vector3 at = {}, int order = 0);
};

}  // namespace parlor
