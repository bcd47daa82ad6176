/*
 * Runs the pick of a block for the magnet: the picked block's model is wrapped as the booster's
 * data, its widget is found through BlockWidgetProvider, and the board is framed while the pick
 * lasts. The framing is set after the base class has started and undone before the base class
 * ends.
 */
#include "Game/Minigames/CaptureCat/Boosters/MagnetBoosterConfirmationHandler.h"

#include "Game/Minigames/CaptureCat/Boosters/BlockWidgetProvider.h"
#include "Game/Minigames/CaptureCat/Views/CaptureCatGameWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"

namespace parlor::capturecat {

MagnetBoosterConfirmationHandler::MagnetBoosterConfirmationHandler(const BoosterConfig& config, CtcBoardLayoutWidget* layoutWidget,
                                                                   GameMenuScreenPresenter* menuPresenter, CameraManager* cameraManager,
                                                                   CaptureCatGameWidget* gameWidget)
    : BoosterConfirmationHandlerBase(config, menuPresenter, cameraManager), _layoutWidget(layoutWidget), _gameWidget(gameWidget) {}

std::shared_ptr<BoosterAdditionalDataBase> MagnetBoosterConfirmationHandler::CreateResult(const std::shared_ptr<const IGameItemModel>& item) {
    // An item that is not a block casts to null and gives no result.
    auto block = std::const_pointer_cast<CtcBlockModel>(std::dynamic_pointer_cast<const CtcBlockModel>(item));
    if (!block) return nullptr;
    return std::make_shared<ZKPMagnetBoosterAdditionalData>(std::move(block));
}

std::unique_ptr<IHighlightableProvider> MagnetBoosterConfirmationHandler::CreateHighlightableProvider() {
    // With the board gone the provider is built on null, and its lookups then return false.
    return std::make_unique<BlockWidgetProvider>(_layoutWidget.Get());
}

engine::Task<void> MagnetBoosterConfirmationHandler::ConfirmationStarted(std::shared_ptr<const IVTCommandStatus> status) {
    // Copied into the coroutine, so the code after the await reads no member of the handler.
    engine::Ref<CaptureCatGameWidget> gameWidget = _gameWidget;
    co_await BoosterConfirmationHandlerBase::ConfirmationStarted(std::move(status));
    if (CaptureCatGameWidget* widget = gameWidget.Get()) widget->FrameBoardForPick(true);
}

engine::Task<void> MagnetBoosterConfirmationHandler::ConfirmationEnded() {
    // The game widget is optional and may also have gone by now; the base class's ending runs
    // either way.
    if (CaptureCatGameWidget* widget = _gameWidget.Get()) widget->FrameBoardForPick(false);
    co_await BoosterConfirmationHandlerBase::ConfirmationEnded();
}

}  // namespace parlor::capturecat
