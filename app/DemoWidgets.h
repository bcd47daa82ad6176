#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace parlor::app {

// A centred box of the reference canvas, and a centred label in one; shared by the demo screens.
engine::GameObject* Box(engine::GameObject* parent, const char* name, engine::Vector2 position, engine::Vector2 size);
engine::Text* Label(engine::GameObject* parent, const char* name, const char* text, float size, engine::Vector2 position,
                    engine::Vector2 box, bool raycastTarget = true);

}  // namespace parlor::app
