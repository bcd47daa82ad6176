#pragma once

#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Modules/Shop/ShopPageLayoutConfigReference.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
}

namespace parlor {

class AssetReferenceService;
class CoinsWidgetView;
class ConfigService;
class GameShopService;
class IPrefabFactoryService;
class RewardSequenceWidget;
class ShopProductConfig;
class ShopProductWidget;

// The Shop tab's page: a card per product of a shop layout, in the layout's order, under the
// coins counter, and the reward fly-in when a bought product's rewards may be shown.
class ShopPageLayoutWidget : public VTWidget<VoidType> {
public:
    static constexpr const char* DuplicateProductTitle = "ShopLayoutDuplicateProduct";

    struct Views {
        // Empty: the shipped page's layout.
        ShopPageLayoutConfigReference ShopPageLayout;
        engine::Ref<engine::GameObject> ContentContainer;
        engine::Ref<::parlor::CoinsWidgetView> CoinsWidget;
        engine::Ref<RewardSequenceWidget> RewardSequence;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    void Setup();
    engine::Task<void> Prepare() override;
    void OnProductPurchased(const ShopProductConfig& config);
    void OnRewardAnimationReady();

    // The cards made, in order.
    std::vector<ShopProductWidget*> ProductViews() const;
    // The layout's products, each once, in order; a product listed again is reported and left out.
    std::vector<const ShopProductConfig*> DistinctProducts() const;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}
    void Dispose() override;

private:
    static engine::Task<void> DisplayProducts(engine::Ref<ShopPageLayoutWidget> self, std::vector<const ShopProductConfig*> products);

    Views _views;
    AssetReferenceService* _assetReferenceService = nullptr;
    IPrefabFactoryService* _prefabFactory = nullptr;
    ConfigService* _configService = nullptr;
    GameShopService* _shop = nullptr;
    engine::Connection _productPurchased;
    engine::Connection _rewardAnimationReady;
    std::vector<engine::Ref<ShopProductWidget>> _instantiatedProductViews;
};

}  // namespace parlor
