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

constexpr ToggleElement::Color32 OnColor{90, 180, 100, 255};
constexpr ToggleElement::Color32 OffColor{170, 165, 175, 255};

}  // namespace

void SettingsPopUpViewBase::SubscribeToggle(UiToggle* toggle, engine::Signal<bool>& event) {
    if (!toggle) return;
    toggle->Unsubscribe();
    toggle->Subscribe([toggle, &event] { event.Emit(toggle->IsOn()); });
}

void SettingsPopUpViewBase::UnsubscribeToggle(UiToggle* toggle) {
    if (toggle) toggle->Unsubscribe();
}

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
    text->SetRaycastTarget(false);
    engine::GameObject* switchObject = PopUpLayout::Box(*row, "Switch", {240, 0}, {200, 100});
    auto* track = switchObject->AddComponent<engine::Image>();
    track->SetSprite("capsule");
    auto* knob = PopUpLayout::Picture(*switchObject, "Knob", "circle", {0, 0}, {80, 80}, {1, 1, 1, 1});
    auto* toggle = switchObject->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(track);
    auto* uiToggle = switchObject->AddComponent<UiToggle>();
    uiToggle->SetToggle(toggle);
    ToggleElement trackElement{track, "capsule", "capsule", true, OnColor, OffColor};
    ToggleElement knobElement{knob, "check", "circle", false, {}, {}};
    uiToggle->SetElements({trackElement, knobElement});
    switchObject->AddComponent<AutomatedInteractionId>(automationId);
    return uiToggle;
}

SettingsPopUpViewBase::Toggles SettingsPopUpViewBase::BuildToggles(engine::GameObject& parent, const std::string& screenId, float top) {
    Toggles toggles;
    toggles.music = BuildToggle(parent, "Music", screenId + ".Music", "Music", {0, top});
    toggles.sounds = BuildToggle(parent, "Sounds", screenId + ".Sounds", "Sounds", {0, top - 140});
    toggles.vibrations = BuildToggle(parent, "Vibrations", screenId + ".Vibrations", "Vibrations", {0, top - 280});
    return toggles;
}

engine::GameObject& SettingsPopUpViewBase::BuildBase(engine::GameObject& root, const std::string& screenId, engine::Vector2 size,
                                                     float versionY, float linksY) {
    UiScreenCommon::AddTo(root);
    engine::GameObject& panel = PopUpLayout::Panel(root, size);
    PopUpLayout::Label(panel, "Title", 88, size.y / 2 - 110)->SetText("Settings");
    _closeBtn = PopUpLayout::Button(panel, "Close", screenId + ".Close", "X", {size.x / 2 - 80, size.y / 2 - 80},
                                    PopUpLayout::Decline, {110, 110});
    const Toggles toggles = BuildToggles(panel, screenId, size.y / 2 - 260);
    _music = toggles.music;
    _sounds = toggles.sounds;
    _vibrations = toggles.vibrations;
    _appVersion = PopUpLayout::Label(panel, "Version", 34, versionY);
    _tosBtn = PopUpLayout::Button(panel, "Terms", screenId + ".Terms", "Terms", {-190, linksY}, PopUpLayout::Confirm, {340, 110});
    _privacyBtn =
        PopUpLayout::Button(panel, "Privacy", screenId + ".Privacy", "Privacy", {190, linksY}, PopUpLayout::Confirm, {340, 110});
    AddButtonEvent(_closeBtn.Get(), OnCloseBtnClicked);
    AddButtonEvent(_tosBtn.Get(), OnTosBtnClicked);
    AddButtonEvent(_privacyBtn.Get(), OnPrivacyBtnClicked);
    return panel;
}

void SettingsPopUpViewBase::Subscribe() {
    ButtonEventsPopUpView::Subscribe();
    SubscribeToggle(_music.Get(), OnMusicBtnClicked);
    SubscribeToggle(_sounds.Get(), OnSoundsBtnClicked);
    SubscribeToggle(_vibrations.Get(), OnVibrationsBtnClicked);
}

void SettingsPopUpViewBase::Unsubscribe() {
    ButtonEventsPopUpView::Unsubscribe();
    UnsubscribeToggle(_music.Get());
    UnsubscribeToggle(_sounds.Get());
    UnsubscribeToggle(_vibrations.Get());
}

void SettingsPopUpViewBase::SetAppVersion(const std::string& appVersion) {
    if (engine::Text* text = _appVersion.Get()) text->SetText(appVersion);
}

void SettingsPopUpViewBase::SetMusic(bool isOn) {
    if (UiToggle* toggle = _music.Get()) toggle->Init(isOn);
}

void SettingsPopUpViewBase::SetSounds(bool isOn) {
    if (UiToggle* toggle = _sounds.Get()) toggle->Init(isOn);
}

void SettingsPopUpViewBase::SetVibrations(bool isOn) {
    if (UiToggle* toggle = _vibrations.Get()) toggle->Init(isOn);
}

}  // namespace parlor
