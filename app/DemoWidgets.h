#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace parlor::app {

// A centred box of the reference canvas, and a centred label in one; shared by the demo screens.
engine::GameObject* Box(engine::GameObject* parent, const char* name, engine::Vector2 position, engine::Vector2 size);
engine::Text* Label(engine::GameObject* parent, const char* name, const char* text, float size, engine::Vector2 position,
                    engine::Vector2 box, bool raycastTarget = true);
// A reference canvas of its own in `scene`, drawn at `sortingOrder`, with an opaque backdrop that
// also keeps taps off what lies beneath.
engine::GameObject* DemoPage(engine::Scene& scene, const char* name, int sortingOrder);

}  // namespace parlor::app
