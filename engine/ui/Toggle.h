#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off control: a tap while interactable flips it. OnValueChanged carries the new state and
// is raised only when the state changes; the check graphic is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Signal<bool>& OnValueChanged() { return _onValueChanged; }

    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override { ShowCheck(); }

private:
    void ShowCheck();

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Signal<bool> _onValueChanged;
};

}  // namespace engine
