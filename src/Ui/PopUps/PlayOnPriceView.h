#pragma once

#include "Game/Modules/Inventory/ResourceData.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace parlor {

class UiButton;

// The price on a play-on button: a label, the amount and the currency icon. A play-on token (or
// no price) shows "Free" alone.
class PlayOnPriceView {
public:
    static constexpr const char* FreeText = "Free";

    // Builds the label, amount and icon inside `button`.
    void Build(UiButton& button);
    void SetValueText(const ResourceData& playOnCost);

    engine::Text* PriceText() const { return _refillCostText.Get(); }
    engine::GameObject* LeftText() const { return _actionBtnLeftText.Get(); }
    engine::GameObject* IconRight() const { return _actionBtnIconRight.Get(); }

private:
    engine::Ref<engine::Text> _refillCostText;
    engine::Ref<engine::GameObject> _actionBtnLeftText;
    engine::Ref<engine::GameObject> _actionBtnIconRight;
};

}  // namespace parlor
