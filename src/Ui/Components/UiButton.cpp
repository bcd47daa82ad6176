/*
 * Connects click handlers to an engine button and gives it a click sound and a haptic of its own.
 * Start looks up both services and connects the two feedback listeners, while Subscribe files each
 * caller's connection in a map under an id. Erasing a map entry is what disconnects that handler,
 * so the map has to outlive none of the component's own listeners.
 */
#include "Ui/Components/UiButton.h"

#include "Services/AudioService/IGlobalAudio.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void UiButton::Awake() { _rectTransform = GetGameObject().EnsureRectTransform(); }

void UiButton::Start() {
    ServiceLocator& global = ServiceLocator::Global();
    _globalAudio = &global.Get<IGlobalAudio>();
    _hapticsService = &global.Get<IHapticsService>();
    // Kept apart from the subscriptions, so no Unsubscribe can silence the button.
    if (engine::Button* button = _btn.Get()) {
        _audioListener = button->OnClick().Connect([this] { PlayAudio(); });
        _hapticListener = button->OnClick().Connect([this] { PlayHaptic(); });
    }
}

UiButton::ListenerId UiButton::Subscribe(std::function<void()> onClick) {
    engine::Button* button = _btn.Get();
    // A result of 0 means nothing was connected. Real ids start at 1, so handing 0 back to
    // Unsubscribe erases nothing.
    if (!button || !onClick) return 0;
    ListenerId id = _nextListener++;
    _subscriptions.emplace(id, button->OnClick().Connect(std::move(onClick)));
    return id;
}

void UiButton::Unsubscribe(ListenerId listener) { _subscriptions.erase(listener); }

void UiButton::Unsubscribe() { _subscriptions.clear(); }

void UiButton::Init(const std::string& text) {
    if (engine::Text* label = _text.Get()) label->SetText(text);
}

void UiButton::SetDisabled(bool isDisabled) {
    if (engine::Button* button = _btn.Get()) button->SetInteractable(!isDisabled);
}

void UiButton::InvokeClick() {
    if (engine::Button* button = _btn.Get()) button->Click();
}

void UiButton::PlayAudio() {
    // The flag is read at click time, so it can change after the listener is connected.
    if (_globalAudio && _playsClickSound) _globalAudio->PlayButtonClickSfx();
}

void UiButton::PlayHaptic() {
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::BtnClick);
}

void UiButton::SetButton(engine::Button* button) { _btn = button; }

void UiButton::SetText(engine::Text* text) { _text = text; }

}  // namespace parlor
