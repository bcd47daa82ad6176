#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace parlor {

class BlimpTextInstance;

// One floating-text request, from queued to returned.
struct BlimpHandle {
    std::string LocalizedString;
    engine::Ref<engine::RectTransform> ReferenceTransform;  // the element it appears over
    engine::Ref<BlimpTextInstance> Instance;                // once taken from the pool
    engine::Tween Sequence;
    bool HasAppliedPosition = false;
};

}  // namespace parlor
