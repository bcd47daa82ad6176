/*
 * Builds the panel the settings popups share and passes its input on as signals. A template calls
 * BuildBase once, which creates the controls, keeps Refs to them and returns the panel for the
 * derived popup's own buttons. Buttons are registered through AddButtonEvent, while the switches
 * are connected separately in Subscribe and released in Unsubscribe. The setters look their Refs
 * up on each call, so they do nothing for a control that is missing.
 */
#include "Ui/PopUps/Settings/SettingsPopUpViewBase.h"

#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/Components/UiToggle.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace parlor {

namespace {

// The switch track's colours, green for on and grey for off, in 0 to 255 channels, unlike the 0 to
// 1 colours used elsewhere in this code.
constexpr ToggleElement::Color32 OnColor{90, 180, 100, 255};
constexpr ToggleElement::Color32 OffColor{170, 165, 175, 255};

}  // namespace

namespace {

// The callback keeps the raw toggle and a reference to the signal, so both must live as long as
// the subscription. That holds here because the signals are members of the view that also
// unsubscribes.
void SubscribeToggle(UiToggle* toggle, engine::Signal<bool>& event) {
    if (!toggle) return;
    // Drops the earlier callback first, so that subscribing again does not send one tap out twice.
    toggle->Unsubscribe();
    // The state is read when the toggle reports a change, so listeners get the value after the
    // tap.
    toggle->Subscribe([toggle, &event] { event.Emit(toggle->IsOn()); });
}

}  // namespace

void SettingsPopUpViewBase::Toggles::Subscribe(engine::Signal<bool>& onMusic, engine::Signal<bool>& onSounds,
                                               engine::Signal<bool>& onVibrations) {
    SubscribeToggle(music.Get(), onMusic);
    SubscribeToggle(sounds.Get(), onSounds);
    SubscribeToggle(vibrations.Get(), onVibrations);
}

void SettingsPopUpViewBase::Toggles::Unsubscribe() {
    // Walks pointers to the three Refs, which avoids copying them, and skips those without a live
    // toggle.
    for (const auto* toggle : {&music, &sounds, &vibrations})
        if (UiToggle* live = toggle->Get()) live->Unsubscribe();
}

void SettingsPopUpViewBase::Toggles::Init(const engine::Ref<UiToggle>& toggle, bool isOn) {
    if (UiToggle* live = toggle.Get()) live->Init(isOn);
}

// Builds one row: a background, a label on the left and the switch on the right. The switch object
// carries the engine toggle, the UiToggle that drives its looks and the automation id, so a test
// reaches the part that takes the tap.
UiToggle* SettingsPopUpViewBase::BuildToggle(engine::GameObject& parent, const char* name, const std::string& automationId,
                                             const std::string& label, engine::Vector2 position) {
    engine::GameObject* row = PopUpLayout::Box(parent, name, position, {720, 120});
    auto* back = row->AddComponent<engine::Image>();
    back->SetSprite("rounded_rect");
    back->SetType(engine::ImageMode::Sliced);
    back->SetColor({1, 1, 1, 0.85f});
    auto* text = PopUpLayout::Box(*row, "Label", {-130, 0}, {440, 110})->AddComponent<engine::Text>();
    text->SetText(label);
    text->SetFontSize(56);
    text->SetAlignment(engine::TextAlign::MiddleLeft);
    text->SetColor({0.25f, 0.2f, 0.35f, 1});
    // The label is just text, so it is kept out of hit testing.
    text->SetRaycastTarget(false);
    engine::GameObject* switchObject = PopUpLayout::Box(*row, "Switch", {240, 0}, {200, 100});
    auto* track = switchObject->AddComponent<engine::Image>();
    track->SetSprite("capsule");
    auto* knob = PopUpLayout::Picture(*switchObject, "Knob", "circle", {0, 0}, {80, 80}, {1, 1, 1, 1});
    auto* toggle = switchObject->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(track);
    auto* uiToggle = switchObject->AddComponent<UiToggle>();
    // UiToggle works on the engine toggle made above, so that one has to exist first.
    uiToggle->SetToggle(toggle);
    // The track keeps one sprite and changes colour; the knob does the reverse, swapping the check
    // for the circle and passing empty colours.
    ToggleElement trackElement{track, "capsule", "capsule", true, OnColor, OffColor};
    ToggleElement knobElement{knob, "check", "circle", false, {}, {}};
    uiToggle->SetElements({trackElement, knobElement});
    switchObject->AddComponent<AutomatedInteractionId>(automationId);
    return uiToggle;
}

// Stacks the rows 140 apart downwards from top. Rows are 120 high, which leaves a gap of 20; a top
// of 440 gives 440, 300 and 160.
SettingsPopUpViewBase::Toggles SettingsPopUpViewBase::BuildToggles(engine::GameObject& parent, const std::string& screenId, float top) {
    Toggles toggles;
    toggles.music = BuildToggle(parent, "Music", screenId + ".Music", "Music", {0, top});
    toggles.sounds = BuildToggle(parent, "Sounds", screenId + ".Sounds", "Sounds", {0, top - 140});
    toggles.vibrations = BuildToggle(parent, "Vibrations", screenId + ".Vibrations", "Vibrations", {0, top - 280});
    return toggles;
}

// Positions derive from the panel size, except for the version and link rows, which the caller
// places. With {920, 1400} the title sits at y 590, the close button at {380, 620}, the first
// switch at 440, and the link message is 800 wide. A smaller panel moves the switches down towards
// the caller's own fixed rows.
engine::GameObject& SettingsPopUpViewBase::BuildBase(engine::GameObject& root, const std::string& screenId, engine::Vector2 size,
                                                     float versionY, float linksY) {
    UiScreenCommon::AddTo(root);
    engine::GameObject& panel = PopUpLayout::Panel(root, size);
    PopUpLayout::Label(panel, "Title", 88, size.y / 2 - 110)->SetText("Settings");
    _closeBtn = PopUpLayout::Button(panel, "Close", screenId + ".Close", "X", {size.x / 2 - 80, size.y / 2 - 80},
                                    PopUpLayout::Decline, {110, 110});
    _toggles = BuildToggles(panel, screenId, size.y / 2 - 260);
    _appVersion = PopUpLayout::Label(panel, "Version", 34, versionY);
    _tosBtn = PopUpLayout::Button(panel, "Terms", screenId + ".Terms", "Terms", {-190, linksY}, PopUpLayout::Confirm, {340, 110});
    _privacyBtn =
        PopUpLayout::Button(panel, "Privacy", screenId + ".Privacy", "Privacy", {190, linksY}, PopUpLayout::Confirm, {340, 110});
    // In the version line's place while it shows: the panel has no free row for it.
    _linkMessage = PopUpLayout::Label(panel, "LinkMessage", 36, versionY, size.x - 120);
    _linkMessage->SetColor({0.75f, 0.2f, 0.2f, 1});
    _linkMessage->SetMinFontSize(24);
    // The signals are members of this view and exist before the controls, so they can be tied to
    // the buttons during the build.
    AddButtonEvent(_closeBtn.Get(), OnCloseBtnClicked);
    AddButtonEvent(_tosBtn.Get(), OnTosBtnClicked);
    AddButtonEvent(_privacyBtn.Get(), OnPrivacyBtnClicked);
    return panel;
}

// The base handles the registered buttons; the switches carry a bool and need their own step.
// Unsubscribe mirrors this, and an override has to call both halves.
void SettingsPopUpViewBase::Subscribe() {
    ButtonEventsPopUpView::Subscribe();
    _toggles.Subscribe(OnMusicBtnClicked, OnSoundsBtnClicked, OnVibrationsBtnClicked);
}

void SettingsPopUpViewBase::Unsubscribe() {
    ButtonEventsPopUpView::Unsubscribe();
    _toggles.Unsubscribe();
}

void SettingsPopUpViewBase::SetAppVersion(const std::string& appVersion) {
    if (engine::Text* text = _appVersion.Get()) text->SetText(appVersion);
}

void SettingsPopUpViewBase::SetLinkMessage(const std::string& message) {
    if (engine::Text* text = _linkMessage.Get()) text->SetText(message);
    // The version line and the message share one place, so exactly one should show: an empty
    // message turns the version on, a text turns it off.
    if (engine::Text* version = _appVersion.Get()) version->GetGameObject().SetActive(message.empty());
}

// This setter and the two below share the null check in Toggles::Init, so a state can be set even
// when the switch is gone.
void SettingsPopUpViewBase::SetMusic(bool isOn) { Toggles::Init(_toggles.music, isOn); }

void SettingsPopUpViewBase::SetSounds(bool isOn) { Toggles::Init(_toggles.sounds, isOn); }

void SettingsPopUpViewBase::SetVibrations(bool isOn) { Toggles::Init(_toggles.vibrations, isOn); }

}  // namespace parlor
