#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that raises OnClick when tapped while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<>& OnClick() { return _onClick; }
    // Raises OnClick as a tap would, whether or not the button is interactable.
    void Click() { _onClick.Emit(); }

    void OnPointerClick(PointerEventData& data) override;

private:
    Signal<> _onClick;
};

}  // namespace engine
