#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {

// Stand-in for a skeletal animation player. So far it carries only what the game listens to:
// the named events its animations raise at keyed moments. Players (and tests) raise them.
class SkeletonAnimation : public Component {
public:
    SkeletonAnimation() { _receivesUpdates = false; }

    Signal<const std::string&>& Event() { return _event; }
    void RaiseEvent(const std::string& name) { _event.Emit(name); }

private:
    Signal<const std::string&> _event;
};

}  // namespace engine
