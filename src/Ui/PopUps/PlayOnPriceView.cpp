/*
 * Builds and updates the price shown inside a play-on button. Build must run first, since it
 * creates the label, amount and icon that SetValueText later switches between a paid and a free
 * look.
 */
#include "Ui/PopUps/PlayOnPriceView.h"

#include <string>

#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void PlayOnPriceView::Build(UiButton& button) {
    engine::GameObject& object = button.GetGameObject();
    engine::Text* left = PopUpLayout::Label(object, "LeftText", 44, 0, 200);
    // Label takes only a vertical offset, so the horizontal place is set afterwards.
    left->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({-95, 0});
    left->SetText("Play on");
    _actionBtnLeftText = &left->GetGameObject();
    engine::Text* price = PopUpLayout::Label(object, "Price", 52, 0, 160);
    price->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({50, 0});
    price->SetBold(true);
    _refillCostText = price;
    _actionBtnIconRight = &PopUpLayout::Picture(object, "IconRight", "icon_coin", {145, 0}, {64, 64}, {1, 1, 1, 1})->GetGameObject();
}

void PlayOnPriceView::SetValueText(const ResourceData& playOnCost) {
    // An amount of 0 counts as free whatever the resource, and a token cost is free whatever the
    // amount: 900 coins shows "900" with label and icon, 1 token shows "Free".
    const bool paid = playOnCost.Amount != 0 && playOnCost.ResourceId() != ResourceConfigConstants::PlayOnToken;
    if (engine::GameObject* left = _actionBtnLeftText.Get()) left->SetActive(paid);
    if (engine::GameObject* icon = _actionBtnIconRight.Get()) icon->SetActive(paid);
    if (engine::Text* text = _refillCostText.Get()) text->SetText(paid ? std::to_string(playOnCost.Amount) : FreeText);
}

}  // namespace parlor
