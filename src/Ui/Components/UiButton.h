#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace parlor {

class IGlobalAudio;
class IHapticsService;

// The game's button: every click plays the interface click sound and the button haptic, for the
// button's whole life, whatever handlers come and go. Screens subscribe their handlers when they
// get focus and unsubscribe them when they lose it.
class UiButton : public engine::Component {
public:
    using ListenerId = int;

    UiButton() { _receivesUpdates = false; }

    // Set by the object template.
    void SetButton(engine::Button* button);
    engine::Button* Button() const { return _btn.Get(); }
    void SetText(engine::Text* text);
    engine::Text* Text() const { return _text.Get(); }
    // Its own rectangle, taken when the component is created.
    engine::RectTransform* GetRectTransform() const { return _rectTransform.Get(); }

    // Adds a click handler; the id removes that one handler again.
    virtual ListenerId Subscribe(std::function<void()> onClick);
    void Unsubscribe(ListenerId listener);
    // Removes every handler added through Subscribe; the sound and the haptic stay.
    virtual void Unsubscribe();
    // Sets the label text.
    void Init(const std::string& text);
    // Interactable exactly when not disabled.
    void SetDisabled(bool isDisabled);
    // A click as a tap would raise it: the handlers, the sound and the haptic.
    void InvokeClick();
    // Off for a button whose owner decides per tap whether it clicks, so no tap plays it twice.
    void SetPlaysClickSound(bool plays) { _playsClickSound = plays; }

protected:
    void Awake() override;
    // Resolves the global audio and the haptics from the global locator and adds the button's own
    // sound and haptic listeners.
    void Start() override;

private:
    void PlayAudio();
    void PlayHaptic();

    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RectTransform> _rectTransform;
    IGlobalAudio* _globalAudio = nullptr;
    IHapticsService* _hapticsService = nullptr;
    engine::Connection _audioListener;
    engine::Connection _hapticListener;
    std::map<ListenerId, engine::Connection> _subscriptions;
    ListenerId _nextListener = 1;
    bool _playsClickSound = true;
};

}  // namespace parlor
