/*
 * Connects the shared booster confirmation flow to the arrows on the board. The board is dimmed
 * while a pick is awaited, the highlight provider finds the arrows' lines, and CreateResult wraps
 * the picked arrow as the eraser's data. The board may be destroyed meanwhile, so its reference is
 * checked before use.
 */
#include "Game/Minigames/ArrowsAway/Boosters/ARAEraserBoosterConfirmationHandler.h"

#include <utility>

#include "Game/Minigames/ArrowsAway/Boosters/ARALinesHighlightProvider.h"
#include "Game/Minigames/ArrowsAway/Views/ARAGameWidget.h"

namespace parlor::arrowsaway {

ARAEraserBoosterConfirmationHandler::ARAEraserBoosterConfirmationHandler(const BoosterConfig& config, ARAGameWidget* gameWidget,
                                                                         GameMenuScreenPresenter* menuPresenter, CameraManager* cameraManager)
    : BoosterConfirmationHandlerBase(config, menuPresenter, cameraManager), _gameWidget(gameWidget) {}

std::shared_ptr<BoosterAdditionalDataBase> ARAEraserBoosterConfirmationHandler::CreateResult(const std::shared_ptr<const IGameItemModel>& item) {
    // The cast shares ownership with the item, so the result keeps the arrow alive.
    auto arrow = std::dynamic_pointer_cast<const ARAArrowModel>(item);
    if (!arrow) return nullptr;
    // The grid's own arrow: the eraser removes that very model.
    return std::make_shared<ARAEraserBoosterAdditionalData>(std::const_pointer_cast<ARAArrowModel>(std::move(arrow)));
}

engine::Task<void> ARAEraserBoosterConfirmationHandler::ConfirmationStarted(std::shared_ptr<const IVTCommandStatus> status) {
    engine::Ref<ARAGameWidget> board = _gameWidget;
    // Dimming comes before the base step here and is undone after the base step at the end, so it
    // covers the whole confirmation.
    if (board) board->SetPickDimmed(true);
    co_await BoosterConfirmationHandlerBase::ConfirmationStarted(std::move(status));
}

engine::Task<void> ARAEraserBoosterConfirmationHandler::ConfirmationEnded() {
    // The copy lives in the coroutine, so the check after the await does not read the member.
    engine::Ref<ARAGameWidget> board = _gameWidget;
    co_await BoosterConfirmationHandlerBase::ConfirmationEnded();
    if (board) board->SetPickDimmed(false);
}

std::unique_ptr<IHighlightableProvider> ARAEraserBoosterConfirmationHandler::CreateHighlightableProvider() {
    ARAGameWidget* board = _gameWidget.Get();
    return std::make_unique<ARALinesHighlightProvider>(board ? board->LinesWidget() : nullptr);
}

}  // namespace parlor::arrowsaway
