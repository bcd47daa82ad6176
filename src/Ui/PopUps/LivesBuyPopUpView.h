#pragma once

#include <string>

#include "Game/Modules/Inventory/ResourceData.h"
#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class CoinsWidgetView;
class LivesStateWidget;

// The lives center: a full refill for coins ("LivesCenterPopUp.Primary"), a close button
// ("LivesCenterPopUp.Secondary"), the lives and the coins counters, the latter with its shop
// button. Each time it becomes the top window it raises Focused after binding its buttons.
class LivesBuyPopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "PopUps/LivesCenterPopUp";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::LivesCenterPopUp; }
    static constexpr const char* OutOfLivesTitle = "Out of lives!";
    static constexpr const char* MoreLivesTitle = "Need more lives?";

    void Configure(const ResourceData& refillCost, bool outOfLives);
    void Subscribe() override;

    engine::Text* RefillCostText() const { return _refillCostText.Get(); }
    engine::Text* TitleText() const { return _titleText.Get(); }
    UiButton* RefillButton() const { return _actionBtn.Get(); }
    UiButton* CloseButton() const { return _closeBtn.Get(); }
    CoinsWidgetView* CoinsWidget() const { return _coinsWidget.Get(); }

    engine::Signal<> OnCloseBtnClicked;
    engine::Signal<> OnRefillBtnClicked;
    engine::Signal<> OnCoinsShopButtonClicked;

private:
    engine::Ref<UiButton> _closeBtn;
    engine::Ref<UiButton> _actionBtn;
    engine::Ref<engine::Text> _refillCostText;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<CoinsWidgetView> _coinsWidget;
};

}  // namespace parlor
