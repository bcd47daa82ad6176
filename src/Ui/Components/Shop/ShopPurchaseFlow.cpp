/*
 * Runs one purchase and its result popup side by side. The store task starts first, the popup is
 * awaited next, and the purchase result then picks which ending the popup shows.
 */
#include "Ui/Components/Shop/ShopPurchaseFlow.h"

#include <exception>
#include <string>

#include "Game/Modules/Shop/GameShopService.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Game/Modules/Shop/ShopPurchaseResult.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/Framework/ShopResultPopup.h"
#include "Ui/PopUps/Framework/ShopResultPopupReference.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

engine::Task<void> ShopPurchaseFlow::PurchaseAsync(GameShopService& shop, const ShopProductConfig& product) {
    engine::Task<ShopPurchaseResult> purchase = shop.Purchase(product);
    ShopResultPopupReference::Handle handle;
    try {
        engine::Task<ShopResultPopupReference::Handle> open = PopupConstants::ShopResultPopup.LoadAndOpen();
        handle = co_await open;
    } catch (const std::exception& e) {
        // Swallowing the failure lets the flow go on to await the purchase; the handle stays
        // empty, so no ending is shown.
        ELog::LogError(std::string("[ShopPurchaseFlow] The purchase result popup failed to open: ") + e.what());
    }
    const ShopPurchaseResult result = co_await purchase;
    // The handle outlives its popup; a popup already gone shows nothing.
    auto* popup = handle ? dynamic_cast<ShopResultPopup*>(handle->Popup()) : nullptr;
    // Null covers three cases: no handle, a popup already gone, and a popup of another type.
    if (!popup) co_return;
    switch (result.Result) {
        case ShopPurchaseResult::Outcome::Purchased: popup->PurchaseSuccess(product); break;
        case ShopPurchaseResult::Outcome::Deferred: popup->PurchaseDeferred(); break;
        case ShopPurchaseResult::Outcome::Failed: popup->PurchaseFailed(result.Error); break;
    }
}

}  // namespace parlor
