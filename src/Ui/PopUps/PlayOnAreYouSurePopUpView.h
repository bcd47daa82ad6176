#pragma once

#include <string>

#include "Game/Modules/Inventory/ResourceData.h"
#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/PopUps/PlayOnPriceView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace parlor {

// The second ask after a declined offer: the price on the play-on button
// ("PlayOnAreYouSurePopUp.Primary"), a give-up button ("PlayOnAreYouSurePopUp.Secondary") and
// the broken heart of the life the loss costs.
class PlayOnAreYouSurePopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "PopUps/PlayOnAreYouSurePopUp";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::PlayOnAreYouSurePopUp; }
    void Configure(const ResourceData& playOnCost) { _price.SetValueText(playOnCost); }
    void SetBrokenHeartVisible(bool visible);

    UiButton* ActionButton() const { return _actionBtn.Get(); }
    UiButton* CloseButton() const { return _closeBtn.Get(); }
    const PlayOnPriceView& Price() const { return _price; }
    engine::GameObject* BrokenHeart() const { return _brokenHeart.Get(); }

    engine::Signal<> OnCloseBtnClicked;
    engine::Signal<> OnPlayOnBtnClicked;

private:
    engine::Ref<UiButton> _closeBtn;
    engine::Ref<UiButton> _actionBtn;
    PlayOnPriceView _price;
    engine::Ref<engine::GameObject> _brokenHeart;
};

}  // namespace parlor
