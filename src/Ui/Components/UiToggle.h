#pragma once

#include <functional>
#include <vector>

#include "Ui/Components/ToggleElement.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Toggle;
}

namespace parlor {

class IGlobalAudio;
class IHapticsService;

// The game's toggle: its elements show the state, and while subscribed every change updates them,
// runs the callback, clicks and buzzes. The settings popups use it for music, sounds and vibrations.
class UiToggle : public engine::Component {
public:
    UiToggle() { _receivesUpdates = false; }

    // Set by the object template.
    void SetToggle(engine::Toggle* toggle);
    engine::Toggle* Toggle() const { return _toggle.Get(); }
    void SetElements(std::vector<ToggleElement> elements) { _elements = std::move(elements); }
    const std::vector<ToggleElement>& Elements() const { return _elements; }

    // Stores the callback (replacing an earlier one) and adds the three change listeners: the
    // visuals with the callback, the click sound, the haptic. Each call adds another set.
    virtual void Subscribe(std::function<void()> onClick);
    // Removes every set of listeners; the callback stays stored.
    virtual void Unsubscribe();
    // Shows `isOn`, then sets the toggle; a change while subscribed runs the listeners as a click.
    void Init(bool isOn);
    bool IsOn() const;

protected:
    void Start() override;

private:
    void UpdateState(bool isOn);

    std::vector<ToggleElement> _elements;
    engine::Ref<engine::Toggle> _toggle;
    std::function<void()> _callback;
    IGlobalAudio* _globalAudio = nullptr;
    IHapticsService* _hapticsService = nullptr;
    std::vector<engine::Connection> _listeners;
};

}  // namespace parlor
