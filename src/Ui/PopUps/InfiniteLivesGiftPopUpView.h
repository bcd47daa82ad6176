#pragma once

#include <functional>
#include <string>

#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/PopUps/GiftKind.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class CanvasGroup;
class GameObject;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class LivesStateWidget;

// A gift of infinite lives: its duration, a claim button ("LivesGiftPopUp.Primary") and, except
// for the end-of-tutorial gift, a close button ("LivesGiftPopUp.Secondary"). Claiming flies a
// heart to the lives counter.
class InfiniteLivesGiftPopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "PopUps/LivesGiftPopUp";
    static constexpr const char* OneTimeRefillHeader = "Free lives!";
    static constexpr const char* OneTimeRefillSubHeader = "Play as much as you like for a while.";
    static constexpr const char* EndOfTutorialGrantHeader = "Well done!";
    static constexpr const char* EndOfTutorialGrantSubHeader = "Here are some infinite lives for the road.";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::LivesGiftPopUp; }
    void Configure(int infiniteLivesTimerInSeconds, GiftKind kind);
    // The body fades, the heart flies for the landing delay, then onLanded runs and the lives
    // counter is punched. A cancellation before the landing ends it without onLanded.
    engine::Task<void> AnimateFly(engine::CancellationToken ct, std::function<void()> onLanded);

    float LandingDelay() const { return _landingDelay; }
    engine::Text* TimerText() const { return _infiniteLivesTimerText.Get(); }
    engine::Text* HeaderText() const { return _headerText.Get(); }
    UiButton* ClaimButton() const { return _actionBtn.Get(); }
    UiButton* CloseButton() const { return _closeBtn.Get(); }

    engine::Signal<> OnCloseBtnClicked;
    engine::Signal<> OnClaimBtnClicked;

private:
    engine::Ref<UiButton> _closeBtn;
    engine::Ref<UiButton> _actionBtn;
    engine::Ref<engine::Text> _infiniteLivesTimerText;
    engine::Ref<engine::GameObject> _coinsWidgetView;
    engine::Ref<LivesStateWidget> _livesWidgetView;
    engine::Ref<engine::CanvasGroup> _popupCanvasGroup;
    engine::Ref<engine::CanvasGroup> _overlayCanvasGroup;
    engine::Ref<engine::GameObject> _flyParticles;
    engine::Ref<engine::Text> _headerText;
    engine::Ref<engine::Text> _subHeaderText;
    float _overlayHideDelay = 1.0f;
    float _landingDelay = 2.0f;
};

}  // namespace parlor
