#include "Ui/PopUps/BuyBoosterPopUpView.h"

#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Inventory/CostResourceTrait.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Text.h"

namespace parlor {

void BuyBoosterPopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<BuyBoosterPopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 1000});
        view->_boosterName = PopUpLayout::Label(panel, "Name", 88, 350);
        view->_boosterDescription = PopUpLayout::Label(panel, "Description", 48, 170);
        view->_boostersCount = PopUpLayout::Label(panel, "Count", 64, 10, 400);
        view->_boostersPrice = PopUpLayout::Label(panel, "Price", 64, -110, 400);
        const std::string id = ScreenIds::BuyBoosterPopUp;
        view->_actionBtn = PopUpLayout::Button(panel, "Purchase", id + ".Primary", "Buy", {200, -340}, PopUpLayout::Confirm);
        view->_closeBtn = PopUpLayout::Button(panel, "Close", id + ".Secondary", "Close", {-200, -340}, PopUpLayout::Decline);
        view->AddButtonEvent(view->_closeBtn.Get(), view->OnCloseBtnClicked);
        view->AddButtonEvent(view->_actionBtn.Get(), view->OnPurchaseBtnClicked);
    });
}

void BuyBoosterPopUpView::Configure(MiniGameType miniGameType, const BoosterConfig& boosterConfig) {
    const ResourceConfig* resource = boosterConfig.ResourceConfig.Get();
    const CostResourceTrait* cost = resource ? resource->GetTrait<CostResourceTrait>() : nullptr;
    if (cost) {
        if (engine::Text* text = _boostersCount.Get()) text->SetText("x" + std::to_string(cost->AmountToPurchase));
        if (engine::Text* text = _boostersPrice.Get(); text && cost->Costs.Count() > 0)
            text->SetText("x" + std::to_string(cost->Costs[0].Amount));
    }
    if (engine::Text* text = _boosterName.Get()) text->SetText(resource ? resource->BoosterName : boosterConfig.Name());
    if (engine::Text* text = _boosterDescription.Get())
        text->SetText(boosterConfig.GetDescriptionForMinigame(miniGameType, false));
}

}  // namespace parlor
