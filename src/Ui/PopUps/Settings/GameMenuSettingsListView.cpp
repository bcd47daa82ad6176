/*
 * Builds the in-level settings screen and runs its slide animations. The template fills a list of
 * sliding controls, and OnAwakeAdHoc records where each one rests; the in and out animations pair
 * the two lists by index and work from those recorded positions, so they must not be used before
 * it has run. The confirm button is kept apart, with its own position and its own show and hide
 * slides. Button presses and toggle changes leave through the view's signals, connected in
 * Subscribe and dropped in Unsubscribe.
 */
#include "Ui/PopUps/Settings/GameMenuSettingsListView.h"

#include <algorithm>

#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/Components/AnchoredPositionTween.h"
#include "Ui/Components/ReferenceFrameFitter.h"
#include "Ui/Components/Swidget/SwidgetView.h"
#include "Ui/Components/UiToggle.h"
#include "Ui/PopUps/Framework/FrameworkPopupLayout.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/PopUps/Settings/SettingsPopUpViewBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

engine::RectTransform* RectOf(engine::GameObject& object) { return object.GetComponent<engine::RectTransform>(); }

// The toggle's parent is the whole row, so sliding this rect moves everything in the row together.
// A missing toggle or parent gives null.
engine::RectTransform* RowOf(UiToggle* toggle) {
    engine::GameObject* row = toggle ? toggle->GetGameObject().Parent() : nullptr;
    return row ? RectOf(*row) : nullptr;
}

}  // namespace

void GameMenuSettingsListView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<GameMenuSettingsListView>();
        const std::string id = ScreenIds::GameMenuSettingsScreen;
        // The dimmed background is a sibling of the buttons, so taps on them never reach it.
        engine::GameObject* overlay = root.CreateChild("Overlay");
        auto* overlayRect = overlay->EnsureRectTransform();
        // Anchors at opposite corners with a zero size delta stretch the overlay over the whole
        // root, whatever the canvas size.
        overlayRect->SetAnchors({0, 0}, {1, 1});
        overlayRect->SetSizeDelta({0, 0});
        auto* dim = overlay->AddComponent<engine::Image>();
        dim->SetColor({0, 0, 0, 0.6f});
        auto* overlayButton = overlay->AddComponent<engine::Button>();
        overlayButton->SetTargetGraphic(dim);
        view->_overlayBtn = overlay->AddComponent<UiButton>();
        view->_overlayBtn->SetButton(overlayButton);
        overlay->AddComponent<AutomatedInteractionId>(id + ".Overlay");

        // The column and the switcher fill the reference frame's height; a shorter canvas shrinks them.
        engine::GameObject& frame = ReferenceFrameFitter::AddFrame(root, "Frame");
        engine::GameObject* column = PopUpLayout::Box(frame, "Buttons", {0, 180}, {900, 1300});
        // First, so it draws under the controls; it spans the title to the hidden confirm button.
        view->_frame = FrameworkPopupLayout::Frame(*column, {900, 1180});
        // At 1180 high and centred on y = 70 the frame runs from 660 down to -520, which takes in
        // the title at 560 and the confirm button, whose lower edge is at -465.
        view->_frame->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 70});
        PopUpLayout::Label(*column, "Title", 88, 560)->SetText("Settings");
        view->_closeBtn = PopUpLayout::Button(*column, "Close", id + ".Close", "X", {380, 560}, PopUpLayout::Decline, {110, 110});
        view->_toggles = SettingsPopUpViewBase::BuildToggles(*column, id, 380);
        view->_homeBtn = PopUpLayout::Button(*column, "Home", id + ".Home", "Home", {0, -80}, PopUpLayout::Confirm, {640, 130});
        view->_giveUpBtn = PopUpLayout::Button(*column, "GiveUp", id + ".GiveUp", "Give up", {0, -240}, PopUpLayout::Decline, {640, 130});
        // Left active here; OnAwakeAdHoc takes its resting position and then hides it.
        view->_giveUpConfirmBtn = PopUpLayout::Button(*column, "ConfirmGiveUp", id + ".ConfirmGiveUp", "Give up the level",
                                                      {0, -400}, PopUpLayout::BrokenHeart, {640, 130});
        engine::GameObject& confirm = view->_giveUpConfirmBtn->GetGameObject();
        // The label keeps right of the heart that shows what giving up costs.
        if (engine::Text* label = view->_giveUpConfirmBtn->Text()) {
            engine::RectTransform* rect = RectOf(label->GetGameObject());
            // The label now spans x from -220 to 310. The heart, 80 wide at -270, ends at -230, so
            // 10 units stay free between them.
            rect->SetAnchoredPosition({45, 0});
            rect->SetSizeDelta({530, 110});
        }
        // Both hearts sit on the same spot, so only one may be active at a time; the template
        // starts with the broken one.
        view->_giveUpConfirmBrokenHeart =
            &PopUpLayout::Picture(confirm, "BrokenHeart", "heart", {-270, 0}, {80, 80}, {0.45f, 0.45f, 0.5f, 1})->GetGameObject();
        view->_giveUpConfirmInfiniteHeart =
            &PopUpLayout::Picture(confirm, "InfiniteHeart", "heart", {-270, 0}, {80, 80}, {0.95f, 0.3f, 0.4f, 1})->GetGameObject();
        view->_giveUpConfirmInfiniteHeart->SetActive(false);

        // The order matters: the index sets each control's delay, and index 0, the close button,
        // is the one whose slide-out reports the end. The confirm button is left out because it
        // slides separately.
        for (engine::RectTransform* rect : {RectOf(view->_closeBtn->GetGameObject()), RowOf(view->Music()), RowOf(view->Sounds()),
                                            RowOf(view->Vibrations()), RectOf(view->_homeBtn->GetGameObject()),
                                            RectOf(view->_giveUpBtn->GetGameObject())})
            view->_animatedButtons.emplace_back(rect);

        engine::GameObject* swidget = frame.CreateChild("Swidget");
        SwidgetView& switcher = SwidgetView::Build(*swidget);
        auto* swidgetRect = RectOf(*swidget);
        // Anchored to the middle of the frame's bottom edge, so the switcher keeps its distance
        // from that edge, not from the centre like the column.
        swidgetRect->SetAnchors({0.5f, 0}, {0.5f, 0});
        swidgetRect->SetAnchoredPosition({0, 220});
        view->_swidgetView = &switcher;

        view->AddButtonEvent(view->_closeBtn.Get(), view->OnCloseBtnClicked);
        view->AddButtonEvent(view->_overlayBtn.Get(), view->OnOverlayBtnClicked);
        view->AddButtonEvent(view->_homeBtn.Get(), view->OnHomeBtnClicked);
        view->AddButtonEvent(view->_giveUpBtn.Get(), view->OnGiveUpBtnClicked);
        view->AddButtonEvent(view->_giveUpConfirmBtn.Get(), view->OnConfirmGiveUpBtnClicked);
    });
}

void GameMenuSettingsListView::OnAwakeAdHoc() {
    // Positions have to be read while the controls are at rest, before any slide moves them.
    // Clearing first keeps a repeated call from appending a second set.
    _originalPositions.clear();
    // A missing control still gets a zero entry, so both lists keep the same indices.
    for (const auto& button : _animatedButtons)
        _originalPositions.push_back(button ? button->AnchoredPosition() : engine::Vector2{});
    if (UiButton* confirm = _giveUpConfirmBtn.Get()) {
        _confirmBtnRt = RectOf(confirm->GetGameObject());
        if (engine::RectTransform* rect = _confirmBtnRt.Get()) _confirmBtnOriginalPosition = rect->AnchoredPosition();
        confirm->GetGameObject().SetActive(false);
    }
    if (SwidgetView* swidget = _swidgetView.Get()) swidget->SetShowGiveUpLifeOnStart(true);
}

void GameMenuSettingsListView::Subscribe() {
    ButtonEventsPopUpView::Subscribe();
    // The toggles get the view's own signals to report into, so listeners connect to the view and
    // not to the separate switches.
    _toggles.Subscribe(OnMusicBtnClicked, OnSoundsBtnClicked, OnVibrationsBtnClicked);
}

void GameMenuSettingsListView::Unsubscribe() {
    ButtonEventsPopUpView::Unsubscribe();
    _toggles.Unsubscribe();
}

void GameMenuSettingsListView::SetMusic(bool isOn) { SettingsPopUpViewBase::Toggles::Init(_toggles.music, isOn); }

void GameMenuSettingsListView::SetSounds(bool isOn) { SettingsPopUpViewBase::Toggles::Init(_toggles.sounds, isOn); }

void GameMenuSettingsListView::SetVibrations(bool isOn) { SettingsPopUpViewBase::Toggles::Init(_toggles.vibrations, isOn); }

void GameMenuSettingsListView::AnimateButtonsIn() {
    // Bounded by both lists, so nothing moves while the resting positions have not been recorded
    // yet.
    for (std::size_t i = 0; i < _animatedButtons.size() && i < _originalPositions.size(); ++i) {
        engine::RectTransform* rect = _animatedButtons[i].Get();
        if (!rect) continue;
        AnchoredPositionTween::Kill(*rect);
        // The slide is measured from the recorded position, not the current one, so reopening in
        // the middle of a slide cannot shift where the control ends up.
        const engine::Vector2 resting = _originalPositions[i];
        rect->SetAnchoredPosition({resting.x + _slideOffsetX, resting.y});
        // Control i starts 0.07 s after the one before it. With six controls the last one (i = 5)
        // waits 0.35 s and settles at 0.65 s.
        AnchoredPositionTween::X(*rect, resting.x, _buttonShowDuration)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(_staggerDelay * static_cast<float>(i));
    }
    if (SwidgetView* swidget = _swidgetView.Get()) swidget->Show(ScreenIds::GameMenuSettingsPopUp);
}

void GameMenuSettingsListView::AnimateButtonsOut(std::function<void()> onComplete) {
    const std::size_t n = std::min(_animatedButtons.size(), _originalPositions.size());
    for (std::size_t j = 0; j < n; ++j) {
        engine::RectTransform* rect = _animatedButtons[j].Get();
        if (!rect) continue;
        AnchoredPositionTween::Kill(*rect);
        // Leaving starts from wherever the control is now, so a slide-in that was cut short turns
        // round without a jump. At twice the speed the slide lasts 0.15 s.
        engine::Tween slide = AnchoredPositionTween::X(*rect, _originalPositions[j].x + _slideOffsetX, _buttonShowDuration / HideSpeedMultiplier);
        // The delay counts down with the index. For n = 6, control 5 leaves at once, while control
        // 0 waits 5 * 0.035 = 0.175 s and finishes at 0.325 s.
        slide.SetEase(engine::Ease::InBack).SetDelay(_staggerDelay / HideSpeedMultiplier * static_cast<float>(n - 1 - j));
        // Control 0 has the longest delay and all slides last equally long, so by the time it
        // finishes the others are out too.
        if (j == 0 && onComplete) slide.OnComplete(onComplete);
    }
    if (SwidgetView* swidget = _swidgetView.Get()) swidget->Hide();
}

void GameMenuSettingsListView::ShowConfirmButton() {
    engine::RectTransform* rect = _confirmBtnRt.Get();
    if (!rect) return;
    // A hide still in progress would otherwise deactivate the button when it ends, just after it
    // was shown again.
    AnchoredPositionTween::Kill(*rect);
    rect->GetGameObject().SetActive(true);
    rect->SetAnchoredPosition({_confirmBtnOriginalPosition.x + _slideOffsetX, _confirmBtnOriginalPosition.y});
    AnchoredPositionTween::X(*rect, _confirmBtnOriginalPosition.x, _buttonShowDuration).SetEase(engine::Ease::OutBack);
}

void GameMenuSettingsListView::HideConfirmButton(std::function<void()> onComplete) {
    engine::RectTransform* rect = _confirmBtnRt.Get();
    if (!rect) return;
    AnchoredPositionTween::Kill(*rect);
    // The slide ends later, when the button may already be destroyed, so the callback holds a Ref
    // and looks it up again instead of keeping the raw pointer.
    engine::Ref<engine::RectTransform> confirm(rect);
    AnchoredPositionTween::X(*rect, _confirmBtnOriginalPosition.x + _slideOffsetX, _buttonShowDuration / HideSpeedMultiplier)
        .SetEase(engine::Ease::InBack)
        .OnComplete([confirm, onComplete = std::move(onComplete)] {
            // Deactivated before the caller's callback runs, so IsConfirmButtonVisible already
            // returns false inside it.
            if (engine::RectTransform* alive = confirm.Get()) alive->GetGameObject().SetActive(false);
            if (onComplete) onComplete();
        });
}

void GameMenuSettingsListView::SetConfirmButtonsHeartsState(bool isInfiniteActive) {
    if (engine::GameObject* infinite = _giveUpConfirmInfiniteHeart.Get()) infinite->SetActive(isInfiniteActive);
    if (engine::GameObject* broken = _giveUpConfirmBrokenHeart.Get()) broken->SetActive(!isInfiniteActive);
}

// Reads the active flag, not the position, so the button counts as visible during its whole
// slide-out and until the hide has completed.
bool GameMenuSettingsListView::IsConfirmButtonVisible() const {
    const UiButton* confirm = _giveUpConfirmBtn.Get();
    return confirm && confirm->GetGameObject().ActiveSelf();
}

}  // namespace parlor
