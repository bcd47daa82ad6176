#pragma once

#include "Game/Core/MiniGameType.h"
#include "Ui/PopUps/BuyBoosterPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/async/Task.h"

namespace parlor {

class BoosterConfig;
class CommandService;
class IAnalyticsService;
class InventoryDataProvider;

// Buys the booster's pack for its coin price. The source completes exactly once: true on a
// purchase, false when the popup closes any other way (at the latest when it is disposed).
// Coins short open the shop over the popup, which stays open for another try.
class BuyBoosterPopUpPresenter final : public ScreenPresenterBase<BuyBoosterPopUpView> {
public:
    static constexpr const char* CannotBuyMessage = "This booster cannot be bought.";
    static constexpr const char* CannotBuyLog = "[BuyBoosterPopUpPresenter] The booster cannot be bought: ";
    BuyBoosterPopUpPresenter(ContextBase& context, MiniGameType miniGameType, const BoosterConfig& boosterConfig,
                             engine::TaskCompletionSource<bool> completionSource);

    void ResolveServices() override;
    void Dispose() override;

protected:
    void BindUiEvents() override;
    void ConfigureView() override;

private:
    void OnPurchase();
    void OnClose();

    MiniGameType _miniGameType;
    const BoosterConfig* _boosterConfig;
    engine::TaskCompletionSource<bool> _completionSource;
    CommandService* _commandService = nullptr;
    InventoryDataProvider* _inventoryDataProvider = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    engine::Connection _purchaseClicked;
    engine::Connection _closeClicked;
};

}  // namespace parlor
