#pragma once

#include <array>
#include <string>

#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"

namespace engine {
class GameObject;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

// Five stars to rate the game with and a close button. Stars "RateUsPopUp.Star1" to ".Star5",
// close "RateUsPopUp.Close"; the buttons raise their events while the popup has focus.
class RateUsPopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "Screens/RateUsPopUp";
    static constexpr const char* DefaultSubText = "Select 1-5 stars!";
    static constexpr const char* ThankYouSubText = "Thank you!";
    static constexpr int StarCount = 5;
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::RateUsPopUp; }
    void Subscribe() override;
    void Unsubscribe() override;

    void ResetSubText();
    // Fills every star up to the index (none for -1) and thanks the player.
    void HighlightStars(int upToIndex);
    void SetStarsInteractable(bool interactable);

    int FilledStars() const;
    engine::Text* SubText() const { return _subText.Get(); }
    UiButton* StarButton(int index) const { return _starButtons[index].Get(); }
    UiButton* CloseButton() const { return _closeBtn.Get(); }

    engine::Signal<> OnCloseBtnClicked;
    engine::Signal<int> OnStarSelected;  // 0-based

private:
    engine::Ref<UiButton> _closeBtn;
    std::array<engine::Ref<UiButton>, StarCount> _starButtons;
    std::array<engine::Ref<engine::GameObject>, StarCount> _starFilledObjects;
    std::array<UiButton::ListenerId, StarCount> _starListeners{};
    engine::Ref<engine::Text> _subText;
};

}  // namespace parlor
