#pragma once

#include <vector>

#include "Game/Core/Tutorial/Steps/AbstractTutorialStep.h"
#include "Services/Automation/InteractionId.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {

class AutomatedInteractionService;

// Darkens the screen but over the interface elements tagged with the step's ids and waits for a
// tap: inside a hole (which presses the button there), or anywhere when the overlay is tapped to
// dismiss. An optional pointing hand shows over the last element after a delay. An element that
// does not appear in time ends the step unshown rather than leaving the player behind an overlay
// that cannot be passed.
class ShowUiClickMaskStep final : public AbstractTutorialStep {
public:
    static constexpr const char* Type = "ShowUiClickMaskStep";
    static constexpr const char* ElementMissingTitle = "TutorialMaskElementMissing";

    void Setup(ContextBase& context, TutorialView& view) override;
    engine::Task<void> DoStep() override;

    std::vector<InteractionId> _maskHoleIds;
    bool _tapOverlayToDismiss = false;
    bool _showClickHand = false;
    // Seconds of scaled game time.
    float _clickHandDelay = 1.7f;
    // Degrees about the screen's normal.
    float _handRotation = 0;
    // Real seconds to wait for the elements, from the start of the step.
    float _elementTimeoutSeconds = 10;

    template <class V>
    void Fields(V& v) {
        StepFields(v);
        v("_maskHoleIds", _maskHoleIds);
        v("_tapOverlayToDismiss", _tapOverlayToDismiss);
        v("_showClickHand", _showClickHand);
        v("_clickHandDelay", _clickHandDelay);
        v("_handRotation", _handRotation);
        v("_elementTimeoutSeconds", _elementTimeoutSeconds);
    }

protected:
    engine::Task<void> PrepareStepInternal() override { return engine::Task<void>::CompletedTask(); }
    void DisposeInternal() override;

private:
    engine::Task<void> RevealHandLater(engine::CancellationToken token);
    void SetHandActive(bool on);

    engine::Ref<TutorialView> _view;
    AutomatedInteractionService* _automation = nullptr;
    engine::Connection _overlayClicked;
};

}  // namespace parlor
