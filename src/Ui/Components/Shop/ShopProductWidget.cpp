/*
 * Binds a shop card to one product: its name, image, price, rewards and buy button. Setup puts the
 * product into the widget's params, and the other methods read it back through Product(). Init
 * connects the card to the shop service, whose state changes refresh the button and the price,
 * while Prepare loads the image and the reward cells. A click only starts a purchase; success
 * comes back through the service's signal and is passed on as the card's own.
 */
#include "Ui/Components/Shop/ShopProductWidget.h"

#include "Contexts/ContextBase.h"
#include "Game/Modules/Inventory/HiddenResourceTrait.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Shop/GameShopService.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Inventory/ResourceDataWidgetExtensions.h"
#include "Ui/Components/Shop/ShopPurchaseFlow.h"
#include "Ui/Components/UiButton.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void ShopProductWidget::SetViews(Views views) { _views = std::move(views); }

void ShopProductWidget::Setup(const ShopProductConfig& productConfig) {
    // Only a pointer to the config is stored, so the config has to outlive the card's use of it.
    SetParams(std::make_shared<Param>(Param{&productConfig}));
}

const ShopProductConfig* ShopProductWidget::Product() const {
    const std::shared_ptr<Param>& params = Params();
    // This is null until Setup has run, which is why the callers check it.
    return params ? params->ProductConfig : nullptr;
}

void ShopProductWidget::Init(ContextBase& context) {
    if (UiButton* buy = _views.BuyButton.Get()) SubscribeButton(*buy, [this] { OnBuyClicked(); });
    _prefabFactory = &context.GetService<IPrefabFactoryService>();
    _shopService = &context.GetService<GameShopService>();
    // The handlers capture this card, so the connections are kept in members for Dispose to cut.
    _shopStateChanged = _shopService->ShopStateChanged().Connect([this] {
        RefreshButton();
        RefreshPrice();
    });
    _productPurchased = _shopService->ProductPurchased().Connect([this](const ShopProductConfig& product) { OnProductPurchased(product); });
}

void ShopProductWidget::OnShow() {
    VTWidget::OnShow();
    RefreshButton();
}

void ShopProductWidget::Dispose() {
    VTWidget::Dispose();
    _shopStateChanged.Disconnect();
    _productPurchased.Disconnect();
}

void ShopProductWidget::OnParamsChanged() {
    RefreshPrice();
    // Cards share their template; scripts tell their buttons apart by product.
    const ShopProductConfig* product = Product();
    UiButton* buy = _views.BuyButton.Get();
    if (auto* id = buy ? buy->GetGameObject().GetComponent<AutomatedInteractionId>() : nullptr; id && product)
        id->SetRuntimeSubId(product->SkuId);
}

void ShopProductWidget::RefreshPrice() {
    const ShopProductConfig* product = Product();
    if (engine::Text* price = _views.BuyButtonText.Get(); price && product) price->SetText(product->LocalizedPrice());
}

void ShopProductWidget::RefreshButton() {
    const ShopProductConfig* product = Product();
    // Before Init there is no service yet, so the card counts as not ready: the spinner replaces
    // the price and the button is disabled.
    const bool ready = product && _shopService && _shopService->CanPresentOffer(*product);
    if (engine::Text* price = _views.BuyButtonText.Get()) price->GetGameObject().SetActive(ready);
    if (engine::GameObject* spinner = _views.BuyButtonSpinner.Get()) spinner->SetActive(!ready);
    if (UiButton* buy = _views.BuyButton.Get()) buy->SetDisabled(!ready);
}

void ShopProductWidget::OnBuyClicked() {
    const ShopProductConfig* product = Product();
    // A disabled button takes no taps; this also holds for clicks raised by code.
    if (!product || !_shopService || !_shopService->CanPresentOffer(*product)) return;
    // Neither call is awaited. The flag only chooses whether the purchase goes through
    // ShopPurchaseFlow or straight to the service.
    if (_showsPurchaseResult)
        ShopPurchaseFlow::PurchaseAsync(*_shopService, *product).Forget();
    else
        _shopService->PurchaseProduct(*product).Forget();
}

void ShopProductWidget::OnProductPurchased(const ShopProductConfig& product) {
    // The signal isn't specific to this card, so other products are filtered out here. Comparing
    // ids as well as addresses also matches the same product held in another config object.
    if (&product == Product() || (Product() && product.Id() == Product()->Id())) _purchaseSucceeded.Emit(*this);
}

// Takes a reference instead of using the card directly, because the card may be destroyed while
// the cell loads. It is looked up again after the wait.
engine::Task<void> ShopProductWidget::SetUpRewardCell(engine::Ref<ShopProductWidget> self, int slot, ResourceData reward) {
    ShopProductWidget* card = self.Get();
    if (!card) co_return;
    ResourceDataWidget* cell = co_await ResourceDataWidgetExtensions::InstantiateSetupAsync(
        card->_views.RewardPrefab, *card->_prefabFactory, engine::Vector3{}, card->_views.RewardContainer.Get(), std::move(reward));
    card = self.Get();
    if (!card || !cell) co_return;
    engine::GameObject* container = card->_views.RewardContainer.Get();
    if (engine::RectTransform* rect = cell->GetRectTransform()) {
        // In a row 120 high each cell becomes 120 by 120, and the layout group places it.
        if (container && container->GetComponent<engine::LayoutGroup>()) {
            // Side by side in a row: a square of the row's height each.
            const float side = container->EnsureRectTransform()->Size().y;
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetSizeDelta({side, side});
        } else {
            // Without a layout group the cell is stretched over the whole container.
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
    }
    // The entry is made only once the cell exists, so a slot still without one is simply absent
    // from the map.
    card->_resourceWidgets[slot] = cell;
}

engine::Task<void> ShopProductWidget::Prepare() {
    const ShopProductConfig* product = Product();
    engine::Ref<ShopProductWidget> self(this);
    if (product) {
        if (engine::Text* name = _views.ProductNameText.Get()) name->SetText(product->ProductName);
        // Image and cell loads are queued before VTWidget::Prepare() is awaited below, as the
        // sorting after it needs the finished cells.
        if (_views.ProductImage) AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(product->MainProductSprite, _views.ProductImage));
        const ResourceCollection& rewards = product->Rewards;
        if (rewards.IsEmpty()) {
            // A product must grant something; its card shows no amount rather than read past the list.
            if (ICrashlyticsService* crashlytics = Crashlytics())
                crashlytics->LogError(ProductWithoutRewardsTitle, "The shop product '" + product->SkuId + "' has no rewards.");
            if (engine::Text* amount = _views.FirstRewardAmount.Get()) amount->SetText("");
        } else if (engine::Text* amount = _views.FirstRewardAmount.Get()) {
            amount->SetText(std::to_string(rewards[0].Amount));
        }
        // The first reward is shown as the amount text, so cells start at index 1 and reward i
        // takes slot i - 1.
        if (_views.RewardContainer)
            for (std::size_t i = 1; i < rewards.Count(); ++i) {
                const ResourceConfig* config = rewards[i].Config.Get();
                // A hidden reward gets no cell but still uses up its slot: if the second of three
                // rewards is hidden, slot 0 stays empty and the third reward has slot 1.
                if (config && config->HasTrait<HiddenResourceTrait>()) continue;
                AddPrepareTask(SetUpRewardCell(self, static_cast<int>(i) - 1, rewards[i]));
            }
    }
    co_await VTWidget::Prepare();
    // The card may be gone after the wait, so from here on it is reached only through the checked
    // reference.
    ShopProductWidget* card = self.Get();
    if (!card || !product) co_return;
    // Cells finish loading in any order.
    for (int slot = 0; slot + 1 < static_cast<int>(product->Rewards.Count()); ++slot) {
        auto found = card->_resourceWidgets.find(slot);
        // Slots of hidden rewards and of cells that didn't load have no entry.
        if (found == card->_resourceWidgets.end()) continue;
        // Sibling order decides the order in a layout group, so the cells end up in the order of
        // the rewards.
        if (ResourceDataWidget* cell = found->second.Get()) cell->GetGameObject().SetSiblingIndex(slot);
    }
}

}  // namespace parlor
