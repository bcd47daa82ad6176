#pragma once

#include <utility>
#include <vector>

#include "Services/UiManagerService/UiScreen.h"
#include "Ui/Components/UiButton.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {

// A popup whose controls each raise one plain event: the buttons are bound while the popup has
// focus and unbound when it loses it, so a popup under another one does not react.
class ButtonEventsPopUpView : public UiScreen {
public:
    void Subscribe() override;
    void Unsubscribe() override;

protected:
    // Template set-up: `button` raises `event` while the popup has focus.
    void AddButtonEvent(UiButton* button, engine::Signal<>& event);

private:
    struct Binding {
        engine::Ref<UiButton> button;
        engine::Signal<>* event = nullptr;
        UiButton::ListenerId listener = 0;
    };
    std::vector<Binding> _bindings;
};

}  // namespace parlor
