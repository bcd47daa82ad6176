#pragma once

#include "engine/core/Component.h"

namespace parlor {

// The board view of an older game; Cleanup runs just before the view is destroyed.
class GameViewBase : public engine::Component {
public:
    virtual void Cleanup() {}
};

}  // namespace parlor
