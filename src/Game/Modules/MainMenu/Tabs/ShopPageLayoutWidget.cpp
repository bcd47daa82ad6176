/*
 * Fills the shop tab with product cards and runs the reward fly-in after a purchase. Prepare
 * collects the layout's products without repeats and queues DisplayProducts, which loads the card
 * templates and then makes the cards one after another. The shop service drives the rewards
 * through two signals: one loads the sequence with the bought product's rewards, the other plays
 * it. Services and views may be absent, and the page then leaves out the part that needs them.
 */
#include "Game/Modules/MainMenu/Tabs/ShopPageLayoutWidget.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Shop/GameShopService.h"
#include "Game/Modules/Shop/ShopPageLayoutConfig.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/Shop/ShopProductWidget.h"
#include "Ui/Components/Shop/ShopProductWidgetExtensions.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/GameObject.h"

namespace parlor {

void ShopPageLayoutWidget::Init(ContextBase& context) {
    _assetReferenceService = context.TryGetService<AssetReferenceService>();
    _prefabFactory = context.TryGetService<IPrefabFactoryService>();
    _configService = context.TryGetService<ConfigService>();
    _shop = context.TryGetService<GameShopService>();
    // Dropped before the check for a shop, so a repeated Init whose context has none does not
    // leave the old handlers connected.
    _productPurchased.Disconnect();
    _rewardAnimationReady.Disconnect();
    if (_shop) {
        _productPurchased = _shop->ProductPurchased().Connect([this](const ShopProductConfig& config) { OnProductPurchased(config); });
        _rewardAnimationReady = _shop->RewardAnimationReady().Connect([this](const ShopProductConfig&) { OnRewardAnimationReady(); });
    }
}

void ShopPageLayoutWidget::Dispose() {
    // Both handlers capture this, so they must not stay connected once the page is disposed.
    _productPurchased.Disconnect();
    _rewardAnimationReady.Disconnect();
    VTWidget::Dispose();
}

void ShopPageLayoutWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void ShopPageLayoutWidget::OnProductPurchased(const ShopProductConfig& config) {
    if (RewardSequenceWidget* rewards = _views.RewardSequence.Get()) rewards->Setup(config.Rewards);
}

// Plays whatever OnProductPurchased last set up; the product sent with this signal is ignored.
// Forget is used because a signal handler cannot wait for the animation.
void ShopPageLayoutWidget::OnRewardAnimationReady() {
    if (RewardSequenceWidget* rewards = _views.RewardSequence.Get()) rewards->PlaySequence().Forget();
}

// Keeps the order in which products are first listed: A, B, A gives A, B and one logged error.
// Repeats are found by config pointer, not by SkuId.
std::vector<const ShopProductConfig*> ShopPageLayoutWidget::DistinctProducts() const {
    std::vector<const ShopProductConfig*> products;
    // A layout set on the page wins; the config service's single layout is used only when that
    // reference is empty. With no layout at all the page simply has no cards.
    const ShopPageLayoutConfig* layout = AbstractVTAssetReference::IsNullEquivalent(&_views.ShopPageLayout)
                                             ? (_configService ? _configService->GetConfigSingleton<ShopPageLayoutConfig>() : nullptr)
                                             : _views.ShopPageLayout.Get(_configService);
    if (!layout) return products;
    std::unordered_set<const ShopProductConfig*> seen;
    for (const ShopProductConfig* product : layout->GetAllProducts(_configService)) {
        if (seen.insert(product).second) {
            products.push_back(product);
            continue;
        }
        // A layout that lists a product twice still shows the page, with the product once.
        const std::string message = "The shop layout lists the product '" + product->SkuId + "' more than once.";
        ELog::LogError("[ShopPageLayoutWidget] " + message);
        if (ICrashlyticsService* crashlytics = Crashlytics()) crashlytics->LogError(DuplicateProductTitle, message);
    }
    return products;
}

engine::Task<void> ShopPageLayoutWidget::Prepare() {
    if (CoinsWidgetView* coins = _views.CoinsWidget.Get()) coins->ConfigureClickable(false);
    if (RewardSequenceWidget* rewards = _views.RewardSequence.Get()) rewards->ShowCoinsWidget();
    // Queued before the base Prepare is called, so the card work is already registered when that
    // runs.
    AddPrepareTask(DisplayProducts(engine::Ref<ShopPageLayoutWidget>(this), DistinctProducts()));
    return VTWidget::Prepare();
}

// A static coroutine that holds the page through a Ref, since the page can go away during an
// await. The products are taken by value because the caller's list is a temporary that would not
// outlive the first suspension.
engine::Task<void> ShopPageLayoutWidget::DisplayProducts(engine::Ref<ShopPageLayoutWidget> self,
                                                         std::vector<const ShopProductConfig*> products) {
    ShopPageLayoutWidget* page = self.Get();
    if (!page || !page->_prefabFactory) co_return;
    // Every card template loads at once; the cards are then made in the layout's order.
    std::vector<engine::Task<std::optional<Prefab<>>>> loads;
    for (const ShopProductConfig* product : products) {
        if (AbstractVTAssetReference::IsNullEquivalent(&product->Prefab) || !page->_assetReferenceService) {
            // A product without its own card gets the standard one as an already finished task, so
            // loads keeps one entry per product.
            loads.push_back(engine::Task<std::optional<Prefab<>>>::FromResult(Prefab<>{MetaWidgetTemplates::ShopProductCard}));
            continue;
        }
        VTPrefabReference<> reference(product->Prefab.Uuid());
        loads.push_back(page->_assetReferenceService->LoadPrefabReferenceAsync(reference));
    }
    std::vector<std::optional<Prefab<>>> prefabs;
    for (auto& load : loads) {
        std::optional<Prefab<>> prefab = co_await load;
        // An empty result is stored too; otherwise prefabs[i] would no longer belong to
        // products[i].
        prefabs.push_back(std::move(prefab));
    }
    for (std::size_t i = 0; i < products.size(); ++i) {
        page = self.Get();
        if (!page) co_return;
        // A template that did not load costs only its own card; the remaining products are still
        // shown.
        if (!prefabs[i]) continue;
        Prefab<ShopProductWidget> card{prefabs[i]->Key};
        engine::GameObject* parent = page->_views.ContentContainer.Get();
        engine::Task<ShopProductWidget*> making =
            ShopProductWidgetExtensions::InstantiateSetupAsync(card, *page->_prefabFactory, {0, 0, 0}, parent, *products[i]);
        ShopProductWidget* widget = co_await making;
        // The page is fetched again after the await, before its list of cards is touched.
        page = self.Get();
        if (!page) co_return;
        if (!widget) continue;
        widget->SetShowsPurchaseResult(true);
        page->_instantiatedProductViews.emplace_back(widget);
    }
}

// Cards that no longer exist are skipped, so the result can be shorter than the stored list.
std::vector<ShopProductWidget*> ShopPageLayoutWidget::ProductViews() const {
    std::vector<ShopProductWidget*> views;
    for (const auto& view : _instantiatedProductViews)
        if (ShopProductWidget* widget = view.Get()) views.push_back(widget);
    return views;
}

}  // namespace parlor
