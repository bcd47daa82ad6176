#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/EventHandlers.h"

namespace parlor {

// A tappable layer: every tap raises OverlayClicked, then ProceedClick runs. Put it on an object
// with a raycast-target graphic.
class TutorialOverlaySimple : public engine::Component, public engine::IPointerClickHandler {
public:
    TutorialOverlaySimple() { _receivesUpdates = false; }

    engine::Signal<>& OverlayClicked() { return _overlayClicked; }
    // The same tap with where it landed, in window pixels, for a step that passes it on.
    engine::Signal<engine::Vector2>& OverlayClickedAt() { return _overlayClickedAt; }

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    virtual void ProceedClick(engine::PointerEventData& /*eventData*/) {}

private:
    engine::Signal<> _overlayClicked;
    engine::Signal<engine::Vector2> _overlayClickedAt;
};

}  // namespace parlor
