#pragma once

#include <string>
#include <vector>

#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/async/Task.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace parlor {

class ShopProductWidget;

// The shop over whatever asked for it: one card per product of the shop page, in the page's
// order, and a close button ("ShopPopUp.Primary"). The cards buy through the shop themselves.
class ShopPopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "Screens/ShopPopUp";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::ShopPopUp; }
    void ResolveServices(ContextBase& context) override;

    UiButton* CloseButton() const { return closeBtn.Get(); }
    std::vector<ShopProductWidget*> Cards() const;

    engine::Signal<> OnCloseBtnClicked;

    engine::Ref<UiButton> closeBtn;

private:
    static engine::Task<void> BuildCards(engine::Ref<ShopPopUpView> self);

    engine::Ref<engine::GameObject> _cardsContainer;
    std::vector<engine::Ref<ShopProductWidget>> _cards;
    bool _cardsRequested = false;
};

}  // namespace parlor
