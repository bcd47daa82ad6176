#pragma once

#include "engine/core/Component.h"

namespace parlor {

// Marks the root of a game item's template as shown inside the game-item tutorial pop-up.
class TutorialGameItemView : public engine::Component {
public:
    TutorialGameItemView() { _receivesUpdates = false; }
};

}  // namespace parlor
