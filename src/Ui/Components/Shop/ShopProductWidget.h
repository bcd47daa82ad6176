#pragma once

#include <map>
#include <memory>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace parlor {

class GameShopService;
class IPrefabFactoryService;
class ResourceDataWidget;
class ShopProductConfig;
class UiButton;

struct ShopProductWidgetParam {
    // Configs outlive the cards that show them.
    const ShopProductConfig* ProductConfig = nullptr;
};

// A product card of the shop: name, picture, the first reward's amount, cells for the further
// rewards and a buy button with the price, live only while the shop can offer the product.
class ShopProductWidget : public VTWidget<ShopProductWidgetParam> {
public:
    using Param = ShopProductWidgetParam;
    static constexpr const char* ProductWithoutRewardsTitle = "ShopProductWithoutRewards";

    // Set by the object template; the name, the picture and the reward container may be left out.
    struct Views {
        engine::Ref<UiButton> BuyButton;
        engine::Ref<engine::GameObject> BuyButtonSpinner;
        engine::Ref<engine::Text> BuyButtonText;
        engine::Ref<engine::Text> ProductNameText;
        engine::Ref<engine::Image> ProductImage;
        engine::Ref<engine::Text> FirstRewardAmount;
        engine::Ref<engine::GameObject> RewardContainer;
        Prefab<ResourceDataWidget> RewardPrefab;
    };
    void SetViews(Views views);

    void Setup(const ShopProductConfig& productConfig);
    // Whether a tap on buy opens the purchase result popup; the shop's own pages set it, offers
    // shown inside a level's flow do not.
    void SetShowsPurchaseResult(bool shows) { _showsPurchaseResult = shows; }
    engine::Task<void> Prepare() override;

    // The shop reported this card's product bought.
    engine::Signal<ShopProductWidget&>& PurchaseSucceeded() { return _purchaseSucceeded; }
    // Further reward cells by reward slot (the reward's index less one).
    const std::map<int, engine::Ref<ResourceDataWidget>>& ResourceWidgets() const { return _resourceWidgets; }
    const Views& GetViews() const { return _views; }

protected:
    void Init(ContextBase& context) override;
    void OnShow() override;
    void Dispose() override;
    void OnParamsChanged() override;

private:
    const ShopProductConfig* Product() const;
    void RefreshButton();
    void RefreshPrice();
    void OnBuyClicked();
    void OnProductPurchased(const ShopProductConfig& product);
    static engine::Task<void> SetUpRewardCell(engine::Ref<ShopProductWidget> self, int slot, ResourceData reward);

    Views _views;
    std::map<int, engine::Ref<ResourceDataWidget>> _resourceWidgets;
    IPrefabFactoryService* _prefabFactory = nullptr;
    GameShopService* _shopService = nullptr;
    engine::Connection _shopStateChanged;
    engine::Connection _productPurchased;
    engine::Signal<ShopProductWidget&> _purchaseSucceeded;
    bool _showsPurchaseResult = false;
};

}  // namespace parlor
