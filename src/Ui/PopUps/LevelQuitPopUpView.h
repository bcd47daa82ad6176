/*
 * Declares the quit popup's view: the template fills its references, Configure writes the texts,
 * and the click signals carry the buttons' presses to the presenter, which decides what they do.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

// Leaving a level: its number, the coins and ribbon it would pay, an action button
// ("LevelQuitPopUp.Primary") and a close button ("LevelQuitPopUp.Secondary").
class LevelQuitPopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "PopUps/LevelQuitPopUp";
    // The count replaces the placeholder, so 3 would read "x3".
    static constexpr const char* RibbonsFormat = "x{0}";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::LevelQuitPopUp; }
    // Takes the finished title, so turning a level index into a shown number is the caller's work.
    void Configure(const std::string& title, std::int32_t coinsReward, std::int32_t ribbonsReward);

    engine::Text* Title() const { return _title.Get(); }
    engine::Text* CoinsRewardText() const { return _coinsReward.Get(); }
    engine::Text* RibbonsRewardText() const { return _ribbonsReward.Get(); }

    engine::Signal<> OnCloseBtnClicked;
    engine::Signal<> OnActionBtnClicked;

private:
    // Set by the template only; until then they are empty and the getters above return null.
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _coinsReward;
    engine::Ref<engine::Text> _ribbonsReward;
    engine::Ref<UiButton> _closeBtn;
    engine::Ref<UiButton> _actionBtn;
};

}  // namespace parlor
