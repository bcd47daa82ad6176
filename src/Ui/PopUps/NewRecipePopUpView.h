#pragma once

#include <string>

#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class TemplateRegistry;
class Text;
class Transform;
}  // namespace engine

namespace parlor {

class MetaWrqMainScreenAudioPresenter;
class PooledEmitter;

// A new recipe card flies in face down from where it was won; the button
// ("NewRecipyPopUp.Primary") turns it over on the first tap and reports on the second.
class NewRecipePopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "Screens/NewRecipyPopUp";
    static constexpr const char* RevealTriggerName = "Reveal";
    static const int RevealTrigger;
    static constexpr int FlyFrames = 26;
    static constexpr int RevealSoundFrames = 49;
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::NewRecipyPopUp; }
    void ResolveServices(ContextBase& context) override;

    // The card's pictures, sprite keys; the card starts at `recipeFlyFrom`, face down.
    void Configure(const std::string& icon, const std::string& iconFrame, const engine::Transform* recipeFlyFrom);
    bool IsHidden() const { return _isHidden; }
    engine::Animator* CardAnimator() const { return _animator.Get(); }
    engine::RectTransform* FlyingCard() const { return _flyingCard.Get(); }
    engine::Vector2 FlyingCardTarget() const { return _flyingCardTargetAnchoredPosition; }
    UiButton* Button() const { return _btn.Get(); }

    engine::Signal<> OnBtnClicked;

protected:
    void OnAwakeAdHoc() override;
    void OnShowEnd() override;
    void OnWindowHideCompleted() override;

private:
    void OnButtonPressed();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::RectTransform> _flyingCard;
    engine::Ref<engine::Image> _cardFrame;
    engine::Ref<engine::Image> _card;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<UiButton> _btn;
    engine::Vector2 _flyingCardTargetAnchoredPosition{};
    bool _isHidden = false;
    MetaWrqMainScreenAudioPresenter* _metaWrqMainScreenAudioPresenter = nullptr;
    engine::Ref<PooledEmitter> _shineSfxEmitter;
    engine::Signal<> _pressed;
    engine::Tween _fly;
    engine::Tween _revealSound;
};

}  // namespace parlor
