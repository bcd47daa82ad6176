/*
 * Runs the purchase popup: it fills the view, turns clicks into a purchase or a close, and reports
 * the outcome through a completion source. A purchase is checked, executed, tracked, reported and
 * only then closed. A failed check leaves the source pending, so the player can try again or
 * close. Services must be resolved before a click can buy anything.
 */
#include "Ui/PopUps/BuyBoosterPopUpPresenter.h"

#include "Commands/CloseTopWindowCommand.h"
#include "Commands/ShopPopUpCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Inventory/CostResourceTrait.h"
#include "Game/Modules/Inventory/DeductResourcesCommand.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/PurchaseResourcesCommand.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Ui/PopUps/ErrorPopUpPresenter.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

// The config is kept as a plain pointer, so it must outlive the presenter.
BuyBoosterPopUpPresenter::BuyBoosterPopUpPresenter(ContextBase& context, MiniGameType miniGameType,
                                                   const BoosterConfig& boosterConfig,
                                                   engine::TaskCompletionSource<bool> completionSource)
    : ScreenPresenterBase(context),
      _miniGameType(miniGameType),
      _boosterConfig(&boosterConfig),
      _completionSource(std::move(completionSource)) {}

void BuyBoosterPopUpPresenter::ResolveServices() {
    ScreenPresenterBase::ResolveServices();
    // The command service is required, while the other two may be absent: without them a purchase
    // still works but is tracked with a held amount of 0 or not at all.
    _commandService = &Context().GetService<CommandService>();
    _inventoryDataProvider = Context().TryGetService<InventoryDataProvider>();
    _analyticsService = Context().TryGetService<IAnalyticsService>();
}

void BuyBoosterPopUpPresenter::ConfigureView() {
    ScreenPresenterBase::ConfigureView();
    if (BuyBoosterPopUpView* view = View()) view->Configure(_miniGameType, *_boosterConfig);
}

void BuyBoosterPopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    BuyBoosterPopUpView* view = View();
    if (!view) return;
    _purchaseClicked = view->OnPurchaseBtnClicked.Connect([this] { OnPurchase(); });
    _closeClicked = view->OnCloseBtnClicked.Connect([this] { OnClose(); });
}

void BuyBoosterPopUpPresenter::OnPurchase() {
    // Once the source has completed, further clicks do nothing, so a second click while the popup
    // is closing cannot charge twice.
    if (_completionSource.IsCompleted() || !_commandService) return;
    const ResourceConfig* resource = _boosterConfig->ResourceConfig.Get();
    const CostResourceTrait* cost = resource ? resource->GetTrait<CostResourceTrait>() : nullptr;
    // Without a cost there is neither a pack size nor a price, so the click is ignored and the
    // popup stays open.
    if (!cost) return;
    auto& purchase = PurchaseResourcesCommandExtensions::GetPurchaseResourcesCommand(
        *_commandService, ResourceCollection(ResourceData(resource, cost->AmountToPurchase)),
        ResourceChanged::Source::BoosterPurchase);
    // The status may stay null after a refusal, hence the fallback to an empty reason, which is
    // treated as not being a shortage.
    std::shared_ptr<const PurchaseResourcesCommand::Status> status;
    if (!purchase.CanExecute(status, true)) {
        const std::string reason = status ? status->ReasonMessage : std::string();
        // The kind of refusal is told by the start of its message, so this check depends on the
        // deduct command keeping that prefix.
        if (reason.starts_with(DeductResourcesCommand::CantAffordPrefix)) {
            // Coins short: the shop opens on top and this popup waits under it.
            CommandExtensions::StartCommand(CommandBase::Create<ShopPopUpCommand>(Context(), nullptr));
            return;
        }
        // No shortage the shop could cure (a price of no coins): said, not sold.
        ELog::LogError(std::string(CannotBuyLog) + reason);
        ErrorPopUpPresenter::OpenNotice(Context(), CannotBuyMessage);
        return;
    }
    purchase.Execute();
    // Only the first cost is tracked, the same one the view shows as the price. The held amount is
    // read after Execute.
    if (_analyticsService && cost->Costs.Count() > 0) {
        const int held = _inventoryDataProvider ? _inventoryDataProvider->GetResourceAmount(_boosterConfig->ResourceConfig.Uuid()) : 0;
        _analyticsService->TrackBoosterPurchased(*_boosterConfig, cost->Costs[0], held);
    }
    // The result is set before the close starts, because Dispose sets false on a pending source
    // and would report a sale as a refusal.
    _completionSource.TrySetResult(true);
    CommandExtensions::StartCommand(CommandBase::Create<CloseTopWindowCommand>(true));
}

// The answer first: a close that ends at once disposes this presenter.
void BuyBoosterPopUpPresenter::OnClose() {
    _completionSource.TrySetResult(false);
    CommandExtensions::StartCommand(CommandBase::Create<CloseTopWindowCommand>(true));
}

// Setting false here covers a popup closed without either button. After a purchase or a close
// click the source is already complete, so this last call changes nothing.
void BuyBoosterPopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    _purchaseClicked = {};
    _closeClicked = {};
    _completionSource.TrySetResult(false);
}

}  // namespace parlor
