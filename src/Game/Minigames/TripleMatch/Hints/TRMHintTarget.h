#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace parlor::triplematch {

// What one hint member pulses: the object that grows and shrinks, and the switch of its hint
// outline (none for an item without one).
struct TRMHintTarget {
    engine::Ref<engine::GameObject> Visual;
    std::function<void(bool)> SetHighlight;
};

}  // namespace parlor::triplematch
