#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/PopUps/Settings/SettingsPopUpViewBase.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class TemplateRegistry;
}  // namespace engine

namespace parlor {

class SwidgetView;
class UiToggle;

// A level's settings while the game switcher is on: close ("GameMenuSettingsScreen.Close"), a
// tap on the dimmed background (".Overlay"), the three switches, home (".Home"), give up
// (".GiveUp") with its second-step confirm (".ConfirmGiveUp", hidden until give up is pressed)
// and the switcher along the bottom. The buttons slide in from the right one after another once
// the window has shown, and out in reverse order before it closes.
class GameMenuSettingsListView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "Screens/GameMenuSettingsScreen";
    static constexpr float HideSpeedMultiplier = 2.0f;
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::GameMenuSettingsScreen; }
    void Subscribe() override;
    void Unsubscribe() override;

    void SetMusic(bool isOn);
    void SetSounds(bool isOn);
    void SetVibrations(bool isOn);

    void AnimateButtonsIn();
    // Button 0 leaves last; the end of its slide calls `onComplete`.
    void AnimateButtonsOut(std::function<void()> onComplete);
    void ShowConfirmButton();
    void HideConfirmButton(std::function<void()> onComplete = {});
    // Exactly one icon shows: the infinite heart while lives are infinite, else the broken heart.
    void SetConfirmButtonsHeartsState(bool isInfiniteActive);
    bool IsConfirmButtonVisible() const;

    UiButton* CloseButton() const { return _closeBtn.Get(); }
    UiButton* OverlayButton() const { return _overlayBtn.Get(); }
    UiButton* HomeButton() const { return _homeBtn.Get(); }
    UiButton* GiveUpButton() const { return _giveUpBtn.Get(); }
    UiButton* GiveUpConfirmButton() const { return _giveUpConfirmBtn.Get(); }
    engine::GameObject* BrokenHeart() const { return _giveUpConfirmBrokenHeart.Get(); }
    engine::GameObject* InfiniteHeart() const { return _giveUpConfirmInfiniteHeart.Get(); }
    UiToggle* Music() const { return _toggles.music.Get(); }
    UiToggle* Sounds() const { return _toggles.sounds.Get(); }
    UiToggle* Vibrations() const { return _toggles.vibrations.Get(); }
    SwidgetView* Swidget() const { return _swidgetView.Get(); }
    // The panel behind the title and the controls.
    engine::Image* Frame() const { return _frame.Get(); }
    const std::vector<engine::Ref<engine::RectTransform>>& AnimatedButtons() const { return _animatedButtons; }
    const std::vector<engine::Vector2>& OriginalPositions() const { return _originalPositions; }
    engine::RectTransform* ConfirmButtonRect() const { return _confirmBtnRt.Get(); }
    engine::Vector2 ConfirmButtonOriginalPosition() const { return _confirmBtnOriginalPosition; }
    float SlideOffsetX() const { return _slideOffsetX; }
    float ButtonShowDuration() const { return _buttonShowDuration; }
    float StaggerDelay() const { return _staggerDelay; }

    engine::Signal<> OnGiveUpBtnClicked;
    engine::Signal<> OnConfirmGiveUpBtnClicked;
    engine::Signal<> OnCloseBtnClicked;
    engine::Signal<> OnOverlayBtnClicked;
    engine::Signal<> OnHomeBtnClicked;
    engine::Signal<bool> OnMusicBtnClicked;
    engine::Signal<bool> OnSoundsBtnClicked;
    engine::Signal<bool> OnVibrationsBtnClicked;

protected:
    // Takes the resting positions, hides the confirm button and marks the switcher's starts as
    // costing a life.
    void OnAwakeAdHoc() override;

private:
    engine::Ref<UiButton> _closeBtn;
    engine::Ref<UiButton> _overlayBtn;
    engine::Ref<UiButton> _homeBtn;
    engine::Ref<UiButton> _giveUpBtn;
    engine::Ref<UiButton> _giveUpConfirmBtn;
    engine::Ref<engine::GameObject> _giveUpConfirmBrokenHeart;
    engine::Ref<engine::GameObject> _giveUpConfirmInfiniteHeart;
    SettingsPopUpViewBase::Toggles _toggles;
    engine::Ref<SwidgetView> _swidgetView;
    engine::Ref<engine::Image> _frame;
    std::vector<engine::Ref<engine::RectTransform>> _animatedButtons;
    float _slideOffsetX = 400;
    float _buttonShowDuration = 0.3f;
    float _staggerDelay = 0.07f;
    std::vector<engine::Vector2> _originalPositions;
    engine::Ref<engine::RectTransform> _confirmBtnRt;
    engine::Vector2 _confirmBtnOriginalPosition;
};

}  // namespace parlor
