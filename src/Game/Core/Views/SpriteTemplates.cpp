/*
 * Builds a sprite as a new child object with one renderer, and hands that renderer back for
 * further changes.
 */
#include "Game/Core/Views/SpriteTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor {

engine::SpriteRenderer* SpriteTemplates::Add(engine::GameObject& parent, const char* name, const char* key, engine::Vector2 size,
                                             engine::Color color, engine::Vector3 at, int order) {
    engine::GameObject* object = parent.CreateChild(name);
    // The position is local, so `at` is an offset from the parent and the part moves along with
    // it.
    object->GetTransform().SetLocalPosition(at);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(key);
    sprite->SetSize(size);
    sprite->SetColor(color);
    sprite->SetOrderInLayer(order);
    return sprite;
}

}  // namespace parlor
