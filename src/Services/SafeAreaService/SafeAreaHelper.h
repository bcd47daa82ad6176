#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace parlor {

// Keeps a rect clear of the unsafe screen edges: when it starts, sets the rect's offsets to the
// safe-area service's, unless a screen above it applies them already.
class SafeAreaHelper : public engine::Component {
public:
    SafeAreaHelper() { _receivesUpdates = false; }

    // The rect to fit; the object's own without one.
    void SetTargetRect(engine::RectTransform* target);
    void SetIgnoreIfNested(bool value) { _ignoreIfNested = value; }

    // A UiScreenCommon above fits the insets: its rect lies on the way from this object up.
    bool IsNestedInHostSafeArea() const;

protected:
    void Start() override;

private:
    engine::Ref<engine::RectTransform> _targetRect;
    bool _ignoreIfNested = true;
};

}  // namespace parlor
