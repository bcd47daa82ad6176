#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace parlor {

// A footer that slides up from under the bottom edge, with a filler that covers the bottom
// safe-area inset below it.
class FooterView : public engine::Component {
public:
    FooterView() { _receivesUpdates = false; }
    void SetViews(engine::RectTransform* footer, engine::RectTransform* safeAreaFiller);

    // The bottom safe-area inset, read once.
    float OffsetOy();
    void Configure();
    engine::Tween Appear();
    engine::Tween Disappear();

    engine::RectTransform* Footer() const { return _footer.Get(); }

private:
    float HiddenY();

    engine::Ref<engine::RectTransform> _footer;
    engine::Ref<engine::RectTransform> _safeAreaFiller;
    float _safeAreaOffsetOy = -1;
};

}  // namespace parlor
