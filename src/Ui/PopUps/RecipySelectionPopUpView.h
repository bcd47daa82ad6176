#pragma once

#include <string>

#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class MetaWrqMainScreenAudioPresenter;

// A mini-game's recipe card: it flies from below onto its place as the pop-up opens, with the
// reveal sound; the close button ("RecipySelectionPopUp.Secondary") reports.
class RecipySelectionPopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "Screens/RecipySelectionPopUp";
    static constexpr const char* TitleText = "Your recipe";
    static constexpr const char* DescriptionText = "Cook it up by playing the game!";
    static constexpr float FlySeconds = 26 / 60.0f;
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::RecipySelectionPopUp; }
    void ResolveServices(ContextBase& context) override;

    // The card's pictures, sprite keys; an empty key keeps the template's picture.
    void Configure(const std::string& icon, const std::string& iconFrame);
    engine::Image* Card() const { return _card.Get(); }
    engine::Image* CardFrame() const { return _cardFrame.Get(); }
    engine::RectTransform* FlyingCard() const { return _flyingCard.Get(); }
    engine::RectTransform* FlyingCardTarget() const { return _flyingCardTarget.Get(); }
    UiButton* CloseButton() const { return _btnClose.Get(); }

    engine::Signal<> OnCloseBtnClicked;

protected:
    void OnShowEnd() override;

private:
    engine::Ref<engine::RectTransform> _flyingCard;
    engine::Ref<engine::RectTransform> _flyingCardTarget;
    engine::Ref<engine::Image> _cardFrame;
    engine::Ref<engine::Image> _card;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<UiButton> _btnClose;
    MetaWrqMainScreenAudioPresenter* _metaWrqMainScreenAudioPresenter = nullptr;
    engine::Tween _fly;
};

}  // namespace parlor
