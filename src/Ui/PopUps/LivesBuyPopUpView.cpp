/*
 * Builds the lives refill popup from code and fills in its texts. The registered builder creates
 * the widgets, keeps references to those needed later and ties the buttons to the view's signals.
 * Configure then sets what depends on the player, and Subscribe announces each return of focus.
 */
#include "Ui/PopUps/LivesBuyPopUpView.h"

#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Text.h"

namespace parlor {

void LivesBuyPopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    // Runs per built popup, not at registration, so it must work from root alone and capture
    // nothing.
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<LivesBuyPopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 1100});
        // The counters are 320 wide and 400 apart, which leaves a gap of 80 between them.
        view->_coinsWidget = &MetaWidgetTemplates::BuildCoinsCounter(*PopUpLayout::Box(panel, "CoinsCounter", {-200, 460}, {320, 110}));
        MetaWidgetTemplates::BuildLivesCounter(*PopUpLayout::Box(panel, "LivesCounter", {200, 460}, {320, 110}));
        view->_titleText = PopUpLayout::Label(panel, "Title", 88, 300);
        // A starting title only; Configure replaces it.
        view->_titleText->SetText(OutOfLivesTitle);
        PopUpLayout::Label(panel, "Text", 48, 160)->SetText("Refill all your lives and keep playing.");
        view->_refillCostText = PopUpLayout::Label(panel, "RefillCost", 64, 10, 400);
        // What the refill buys and what it costs, as pictures.
        PopUpLayout::Picture(panel, "CostCoin", "icon_coin", {-120, 10}, {80, 80}, engine::Color::White());
        PopUpLayout::Picture(panel, "Lives", "icon_life", {0, -170}, {220, 220}, engine::Color::White());
        const std::string id = ScreenIds::LivesCenterPopUp;
        view->_actionBtn = PopUpLayout::Button(panel, "Refill", id + ".Primary", "Refill", {200, -380}, PopUpLayout::Confirm);
        view->_closeBtn = PopUpLayout::Button(panel, "Close", id + ".Secondary", "Close", {-200, -380}, PopUpLayout::Decline);
        // The buttons and the coins counter must exist by now, because their pointers are read
        // here.
        view->AddButtonEvent(view->_closeBtn.Get(), view->OnCloseBtnClicked);
        view->AddButtonEvent(view->_actionBtn.Get(), view->OnRefillBtnClicked);
        view->AddButtonEvent(view->_coinsWidget->CoinsShopButton(), view->OnCoinsShopButtonClicked);
    });
}

// Each reference is checked, so a missing element is skipped and the rest is still set.
void LivesBuyPopUpView::Configure(const ResourceData& refillCost, bool outOfLives) {
    // Opened from the counter's "+" with lives left, the title must not claim there are none.
    if (engine::Text* title = _titleText.Get()) title->SetText(outOfLives ? OutOfLivesTitle : MoreLivesTitle);
    // Shows the bare number, such as "900" for an Amount of 900; the coin picture beside it tells
    // the currency.
    if (engine::Text* text = _refillCostText.Get()) text->SetText(std::to_string(refillCost.Amount));
    if (CoinsWidgetView* coins = _coinsWidget.Get()) coins->ConfigureClickable(true);
}

void LivesBuyPopUpView::Subscribe() {
    // Must come first: a Focused listener may close the popup at once.
    ButtonEventsPopUpView::Subscribe();
    RaiseFocused();
}

}  // namespace parlor
