#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace parlor::app {

// The widgets demo's lower block, on a box centred at `centre` of the canvas and drawn at 0.8:
// the mastery track of the game being played, the edit-profile button, the rewarded-ad button
// with an ad ready and a pending slot (a tap plays the simulated ad and grants it), a star-gallery
// reward cell already reached and a mini-game unlock cell not yet, and the profile's stats.
void PlaceProfileAndGalleryWidgets(engine::GameObject& canvas, engine::Vector2 centre);

}  // namespace parlor::app
