/*
 * Ties an engine toggle to its graphics, a stored callback and click feedback. Changes of the
 * toggle arrive through the listeners that Subscribe connects, and a state set from code arrives
 * through Init; both paths end in UpdateState, which paints the elements and then runs the
 * callback.
 */
#include "Ui/Components/UiToggle.h"

#include "Services/AudioService/IGlobalAudio.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace parlor {

namespace {
// Scales byte channels to the range 0 to 1, so 51 becomes 0.2.
engine::Color ToColor(ToggleElement::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
}  // namespace

void UiToggle::Start() {
    ServiceLocator& global = ServiceLocator::Global();
    _globalAudio = &global.Get<IGlobalAudio>();
    _hapticsService = &global.Get<IHapticsService>();
}

void UiToggle::Subscribe(std::function<void()> onClick) {
    // Stored before the toggle is checked, so Init can run the callback even when there is no
    // toggle to listen to.
    _callback = std::move(onClick);
    engine::Toggle* toggle = _toggle.Get();
    if (!toggle) return;
    _listeners.push_back(toggle->OnValueChanged().Connect([this](bool isOn) { UpdateState(isOn); }));
    _listeners.push_back(toggle->OnValueChanged().Connect([this](bool) {
        if (_globalAudio) _globalAudio->PlayButtonClickSfx();
    }));
    _listeners.push_back(toggle->OnValueChanged().Connect([this](bool) {
        if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::BtnClick);
    }));
}

void UiToggle::Unsubscribe() { _listeners.clear(); }

void UiToggle::Init(bool isOn) {
    UpdateState(isOn);
    if (engine::Toggle* toggle = _toggle.Get()) toggle->SetIsOn(isOn);
}

bool UiToggle::IsOn() const {
    engine::Toggle* toggle = _toggle.Get();
    // A missing toggle reads as off.
    return toggle && toggle->IsOn();
}

void UiToggle::UpdateState(bool isOn) {
    for (const ToggleElement& element : _elements) {
        engine::Image* target = element.target.Get();
        if (!target) continue;
        target->SetSprite(isOn ? element.active : element.inactive);
        if (element.applyColor) target->SetColor(ToColor(isOn ? element.activeColor : element.inactiveColor));
    }
    // Runs for Init as well as for a change by the user, after the graphics are up to date. It is
    // empty until the first Subscribe.
    if (_callback) _callback();
}

void UiToggle::SetToggle(engine::Toggle* toggle) { _toggle = toggle; }

}  // namespace parlor
