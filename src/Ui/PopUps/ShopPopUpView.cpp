/*
 * Lays out the shop popup and fills it with product cards in the background. The registered
 * template builds the panel, an empty grid and the close button; ResolveServices then starts
 * BuildCards without waiting for it. That coroutine reads the page layout from the config service
 * and awaits one card after another, so cards can still be arriving while the popup is in use. The
 * view may be destroyed during any of those waits, which is why the coroutine holds a Ref and
 * looks the view up again after each one.
 */
#include "Ui/PopUps/ShopPopUpView.h"

#include <exception>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Shop/ShopPageLayoutConfig.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Services/UiManagerService/WindowAnimationType.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/Shop/ShopProductWidget.h"
#include "Ui/Components/Shop/ShopProductWidgetExtensions.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void ShopPopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon& common = UiScreenCommon::AddTo(root);
        // It fades out, so what runs after its close sees it gone.
        common.SetHideAnimation(WindowAnimationType::Fade, 0.2f);
        auto* view = root.AddComponent<ShopPopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {1000, 1400});
        // The cards are cream: a darker panel sets them apart.
        panel.GetComponent<engine::Image>()->SetColor({0.55f, 0.45f, 0.7f, 1});
        engine::Text* title = PopUpLayout::Label(panel, "Title", 88, 590);
        title->SetText("Shop");
        title->SetColor({1, 1, 1, 1});
        engine::GameObject* cards = PopUpLayout::Box(panel, "Cards", {0, 40}, {980, 980});
        auto* grid = cards->AddComponent<engine::GridLayoutGroup>();
        // Three cells of 320 with two gaps of 8 take 976 of the box's 980 width; two rows of 470
        // with one gap of 20 take 960 of its 980 height. Change the cell size, spacing and box
        // together.
        grid->SetCellSize({320, 470});
        grid->SetSpacing({8, 20});
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 3);
        grid->SetChildAlignment(engine::TextAlign::UpperCenter);
        view->_cardsContainer = cards;
        view->closeBtn = PopUpLayout::Button(panel, "Close", std::string(ScreenIds::ShopPopUp) + ".Primary", "Close", {0, -590},
                                             PopUpLayout::Decline);
        // Needs closeBtn to be assigned already, since the button is passed as the pointer the Ref
        // holds now.
        view->AddButtonEvent(view->closeBtn.Get(), view->OnCloseBtnClicked);
    });
}

void ShopPopUpView::ResolveServices(ContextBase& context) {
    ButtonEventsPopUpView::ResolveServices(context);
    // Resolving services again must not add a second set of cards. The flag is set before the load
    // starts and is not cleared, so a load that ends early is not retried for this view.
    if (_cardsRequested) return;
    _cardsRequested = true;
    BuildCards(engine::Ref<ShopPopUpView>(this)).Forget();
}

// A card that fails to build is left out; the others still show.
engine::Task<void> ShopPopUpView::BuildCards(engine::Ref<ShopPopUpView> self) {
    // Without the view, its context, either service or the layout config the load ends quietly and
    // the grid stays empty.
    ShopPopUpView* view = self.Get();
    ContextBase* context = view ? view->Context() : nullptr;
    auto* configs = context ? context->TryGetService<ConfigService>() : nullptr;
    auto* factory = context ? context->TryGetService<IPrefabFactoryService>() : nullptr;
    const auto* layout = configs ? configs->GetConfigSingleton<ShopPageLayoutConfig>() : nullptr;
    if (!layout || !factory) co_return;
    // Each card is awaited before the next is requested, which keeps the grid in the page's order.
    // A product without a prefab of its own uses the shared card template; otherwise the prefab's
    // uuid is the template key.
    for (ShopProductConfig* product : layout->GetAllProducts(configs)) {
        view = self.Get();
        if (!view || !view->_cardsContainer) co_return;
        // A named template: g++ 12 destroys a braced temporary of a co_await expression twice.
        Prefab<ShopProductWidget> card{AbstractVTAssetReference::IsNullEquivalent(&product->Prefab) ? MetaWidgetTemplates::ShopProductCard
                                                                                                 : product->Prefab.Uuid().ToString()};
        ShopProductWidget* widget = nullptr;
        try {
            widget = co_await ShopProductWidgetExtensions::InstantiateSetupAsync(card, *factory, {0, 0, 0},
                                                                                 view->_cardsContainer.Get(), *product);
        } catch (const std::exception& error) {
            ELog::LogError(std::string("[ShopPopUpView] A product card failed: ") + error.what());
            continue;
        }
        // The wait may have outlived the view, so the pointer from before it must not be used for
        // _cards.
        view = self.Get();
        if (!view) co_return;
        if (!widget) continue;
        widget->SetShowsPurchaseResult(true);
        view->_cards.emplace_back(widget);
    }
}

// Destroyed widgets are skipped and cards still loading are absent, so the count can be lower than
// the number of products. The pointers are not owning.
std::vector<ShopProductWidget*> ShopPopUpView::Cards() const {
    std::vector<ShopProductWidget*> cards;
    for (const auto& card : _cards)
        if (ShopProductWidget* widget = card.Get()) cards.push_back(widget);
    return cards;
}

}  // namespace parlor
