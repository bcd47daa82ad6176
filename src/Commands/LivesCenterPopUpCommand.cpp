/*
 * Chooses between the free gift popup and the lives center, opens the choice and reports it to
 * analytics. The figures for the report and the gift's availability are read before a screen
 * opens, so the report describes the moment the popup was asked for. An optional close callback is
 * tied to the presenter's disposal, since the command itself finishes as soon as the screen is
 * open.
 */
#include "Commands/LivesCenterPopUpCommand.h"

#include <memory>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/Lives/ClaimFirstInfiniteLifeGiftCommand.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/InfiniteLivesGiftPresenter.h"
#include "Ui/PopUps/LivesBuyPopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

void LivesCenterPopUpCommand::ResolveServices() {
    ContextBase* context = Context();
    if (!context) return;
    _commandService = &context->GetService<CommandService>();
    _analyticsService = &context->GetService<IAnalyticsService>();
    _inventoryDataProvider = &context->GetService<InventoryDataProvider>();
    _levelProgressionDataProvider = &context->GetService<LevelProgressionDataProvider>();
}

engine::Task<void> LivesCenterPopUpCommand::ExecuteCommandAsync() {
    ContextBase* context = Context();
    // Without a context or resolved services the command completes quietly: no popup opens,
    // nothing is reported and the close callback is not called.
    if (!context || !_commandService) return engine::Task<void>::CompletedTask();
    const std::int32_t coins = _inventoryDataProvider->GetResourceAmount(ResourceConfigConstants::Coins);
    const std::int32_t levelIndex = _levelProgressionDataProvider->GetCurrentlyPlayingLevelIndex();
    const MiniGameType game = _levelProgressionDataProvider->CurrentlyPlayingMinigame();
    auto& gift = ClaimFirstInfiniteLifeGiftCommandExtensions::GetClaimFirstInfiniteLifeGiftCommand(*_commandService);
    // For the shop button the first test already fails, so the gift command is not asked at all.
    const bool isFreeInfiniteGiftAvailable = _source != Source::ShopButton && gift.CanExecute();
    // The presenter parameter is auto because the two popups have different presenter types; both
    // go through the same callback wiring.
    const auto open = [this](const char* screenId, auto presenter) {
        // The callback is moved out of the command into shared storage owned by the subscription,
        // so it can still run after the command is gone.
        if (_onClosed) {
            // The presenter goes once its window has closed; the subscription lives as long as it.
            auto pending = std::make_shared<std::function<void()>>(std::move(_onClosed));
            presenter->Disposed
                .Connect([pending] {
                    if (!*pending) return;
                    // The stored callback is emptied before it is called, so a second signal, even
                    // one raised from within the callback, finds nothing to run.
                    std::function<void()> closed = std::exchange(*pending, nullptr);
                    closed();
                })
                .Release();
        }
        UiManagerService().OpenScreen(screenId, std::move(presenter));
    };
    if (isFreeInfiniteGiftAvailable)
        open(ScreenIds::LivesGiftPopUp, std::make_shared<InfiniteLivesGiftPresenter>(*context, GiftKind::OneTimeRefill));
    else
        open(ScreenIds::LivesCenterPopUp, std::make_shared<LivesBuyPopUpPresenter>(*context));
    _analyticsService->TrackOutOfLivesPopupEvent(coins, isFreeInfiniteGiftAvailable, levelIndex, game,
                                                 GameStateService().CurrentState());
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
