/*
 * Adapts the general pick-a-target flow to bottles: it clears the board's selection, supplies the
 * lookup from model to widget and wraps the picked model as the shuffle's data.
 */
#include "Game/Minigames/LiquidSort/Boosters/ShuffleBoosterConfirmationHandler.h"

#include <utility>

#include "Game/Minigames/LiquidSort/Boosters/BottleWidgetProvider.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"

namespace parlor::liquidsort {

ShuffleBoosterConfirmationHandler::ShuffleBoosterConfirmationHandler(const BoosterConfig& config, LiquidSortGameWidget* gameWidget,
                                                                     GameMenuScreenPresenter* menuPresenter, CameraManager* cameraManager)
    : BoosterConfirmationHandlerBase(config, menuPresenter, cameraManager), _gameWidget(gameWidget) {}

// An item that is null or not a bottle gives a null result. Otherwise the result shares ownership
// of the model.
std::shared_ptr<BoosterAdditionalDataBase> ShuffleBoosterConfirmationHandler::CreateResult(const std::shared_ptr<const IGameItemModel>& item) {
    auto bottle = std::dynamic_pointer_cast<const BottleModel>(item);
    if (!bottle) return nullptr;
    return std::make_shared<LQSShuffleBoosterAdditionalData>(std::move(bottle));
}

// A missing board still yields a provider, whose lookups then fail.
std::unique_ptr<IHighlightableProvider> ShuffleBoosterConfirmationHandler::CreateHighlightableProvider() {
    return std::make_unique<BottleWidgetProvider>(_gameWidget.Get());
}

engine::Task<void> ShuffleBoosterConfirmationHandler::ConfirmationStarted(std::shared_ptr<const IVTCommandStatus> status) {
    // A raised bottle comes down: the tap that picks the target must not also pour it.
    if (LiquidSortGameWidget* board = _gameWidget.Get()) board->ClearSelection();
    // The status is taken by value, so the coroutine holds its own share before passing it to the
    // base.
    co_await BoosterConfirmationHandlerBase::ConfirmationStarted(std::move(status));
}

}  // namespace parlor::liquidsort
