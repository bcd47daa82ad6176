/*
 * Keeps a list of button and signal pairs and attaches or detaches them all as the popup is
 * subscribed or unsubscribed.
 */
#include "Ui/PopUps/ButtonEventsPopUpView.h"

namespace parlor {

void ButtonEventsPopUpView::AddButtonEvent(UiButton* button, engine::Signal<>& event) {
    _bindings.push_back({engine::Ref<UiButton>(button), &event, 0});
}

void ButtonEventsPopUpView::Subscribe() {
    UiScreen::Subscribe();
    for (Binding& binding : _bindings) {
        UiButton* button = binding.button.Get();
        // A listener of 0 means unbound, so a repeated Subscribe does not make one click emit
        // twice.
        if (!button || binding.listener != 0) continue;
        // The signal pointer is copied because a reference to the binding would dangle if the
        // vector grew.
        engine::Signal<>* event = binding.event;
        binding.listener = button->Subscribe([event] { event->Emit(); });
    }
}

void ButtonEventsPopUpView::Unsubscribe() {
    for (Binding& binding : _bindings) {
        if (UiButton* button = binding.button.Get(); button && binding.listener != 0) button->Unsubscribe(binding.listener);
        binding.listener = 0;
    }
    UiScreen::Unsubscribe();
}

}  // namespace parlor
