/*
 * Counts a product's purchases by scanning the history in the save container, which
 * UpdateContainers fetches and the count then reads. Nothing is cached, so an entry appended to
 * that container shows in the next count.
 */
#include "Game/Modules/Shop/GameShopDataProvider.h"

#include <algorithm>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void GameShopDataProvider::UpdateContainers() {
    _gameMetaModelContainer = _modelContainerService->GetContainer<GameMetaModelContainer>();
}

std::int32_t GameShopDataProvider::GetPurchaseCount(const ShopProductConfig& product) const {
    if (!_gameMetaModelContainer) return 0;
    // Converted once to the type the entries store, so the scan compares like with like.
    const SerializableGuid id(product.Id());
    // Entries are counted; PurchaseAmount is 1 for each.
    const auto& purchases = _gameMetaModelContainer->ShopModel.PurchasedProducts;
    return static_cast<std::int32_t>(
        std::count_if(purchases.begin(), purchases.end(), [&](const GameShopPurchaseEntry& entry) { return entry.ProductId == id; }));
}

}  // namespace parlor
