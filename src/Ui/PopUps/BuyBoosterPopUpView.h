#pragma once

#include <string>

#include "Game/Core/MiniGameType.h"
#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"

namespace engine {
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class BoosterConfig;

// The booster's name, its description for the running game, the pack size and its coin price,
// with a purchase button ("BuyBoosterPopUp.Primary") and a close button ("BuyBoosterPopUp.Secondary").
class BuyBoosterPopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "Screens/BuyBoosterPopUp";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::BuyBoosterPopUp; }
    void Configure(MiniGameType miniGameType, const BoosterConfig& boosterConfig);

    engine::Text* CountText() const { return _boostersCount.Get(); }
    engine::Text* PriceText() const { return _boostersPrice.Get(); }
    engine::Text* NameText() const { return _boosterName.Get(); }
    engine::Text* DescriptionText() const { return _boosterDescription.Get(); }
    UiButton* PurchaseButton() const { return _actionBtn.Get(); }
    UiButton* CloseButton() const { return _closeBtn.Get(); }

    engine::Signal<> OnCloseBtnClicked;
    engine::Signal<> OnPurchaseBtnClicked;

private:
    engine::Ref<UiButton> _closeBtn;
    engine::Ref<UiButton> _actionBtn;
    engine::Ref<engine::Text> _boostersCount;
    engine::Ref<engine::Text> _boostersPrice;
    engine::Ref<engine::Text> _boosterName;
    engine::Ref<engine::Text> _boosterDescription;
};

}  // namespace parlor
