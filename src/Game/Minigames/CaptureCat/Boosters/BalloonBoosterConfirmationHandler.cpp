/*
 * Runs the pick of a cat for the balloon: the picked item becomes the booster's data, and the
 * board's input is switched over for as long as the pick lasts. ConfirmationStarted and
 * ConfirmationEnded mirror each other around the base class, and both go through SetBoardTouches,
 * which toggles block colliders, cat selection and box subscriptions together.
 */
#include "Game/Minigames/CaptureCat/Boosters/BalloonBoosterConfirmationHandler.h"

#include <utility>

#include "Game/Minigames/CaptureCat/Boosters/CatWidgetProvider.h"
#include "Game/Minigames/CaptureCat/Views/CaptureCatGameWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"

namespace parlor::capturecat {

BalloonBoosterConfirmationHandler::BalloonBoosterConfirmationHandler(const BoosterConfig& config, CaptureCatGameWidget* gameWidget,
                                                                     GameMenuScreenPresenter* menuPresenter, CameraManager* cameraManager)
    : BoosterConfirmationHandlerBase(config, menuPresenter, cameraManager), _gameWidget(gameWidget) {}

std::shared_ptr<BoosterAdditionalDataBase> BalloonBoosterConfirmationHandler::CreateResult(const std::shared_ptr<const IGameItemModel>& item) {
    // The item arrives as const while the booster's data takes a mutable model, hence the const
    // cast. An item that is not a cat gives null.
    auto cat = std::const_pointer_cast<CtcCatModel>(std::dynamic_pointer_cast<const CtcCatModel>(item));
    if (!cat) return nullptr;
    return std::make_shared<ZKPBalloonBoosterAdditionalData>(std::move(cat));
}

std::unique_ptr<IHighlightableProvider> BalloonBoosterConfirmationHandler::CreateHighlightableProvider() {
    CaptureCatGameWidget* gameWidget = _gameWidget.Get();
    return std::make_unique<CatWidgetProvider>(gameWidget ? gameWidget->BoardWidget() : nullptr);
}

engine::Task<void> BalloonBoosterConfirmationHandler::ConfirmationStarted(std::shared_ptr<const IVTCommandStatus> status) {
    // Copied before the await, so the check after it reads the coroutine's own reference. If the
    // game widget has gone by then, neither the framing nor the touches change.
    engine::Ref<CaptureCatGameWidget> gameWidget = _gameWidget;
    co_await BoosterConfirmationHandlerBase::ConfirmationStarted(std::move(status));
    if (gameWidget) {
        gameWidget->FrameBoardForPick(true);
        SetBoardTouches(true);
    }
}

engine::Task<void> BalloonBoosterConfirmationHandler::ConfirmationEnded() {
    // Touches and framing are handed back before the base class's ending is awaited, the reverse
    // of the order at the start.
    SetBoardTouches(false);
    if (CaptureCatGameWidget* gameWidget = _gameWidget.Get()) gameWidget->FrameBoardForPick(false);
    co_await BoosterConfirmationHandlerBase::ConfirmationEnded();
}

void BalloonBoosterConfirmationHandler::SetBoardTouches(bool pickRunning) {
    CaptureCatGameWidget* gameWidget = _gameWidget.Get();
    CtcBoardLayoutWidget* board = gameWidget ? gameWidget->BoardWidget() : nullptr;
    // Without a board there is nothing to toggle, but the connections of the last pick are still
    // dropped.
    if (!board) {
        _catConnections.clear();
        return;
    }
    // A block already going keeps its collider off.
    for (CtcBlockWidget* block : board->GetActiveBlockWidgets())
        if (const auto model = block->Model(); model && model->IsInteractable()) block->EnableCollider(!pickRunning);
    // The callback holds a checked reference to the game widget and not this handler, so a tap
    // that comes after the widget is gone does nothing.
    engine::Ref<CaptureCatGameWidget> owner(gameWidget);
    const auto onCat = [owner](CtcCatWidget* cat) {
        if (CaptureCatGameWidget* widget = owner.Get()) widget->OnCatInputStarted(cat);
    };
    // Clearing before the loop means the list holds connections of the current pick only, and is
    // left empty when the pick ends.
    _catConnections.clear();
    for (CtcCatWidget* cat : board->GetActiveCatWidgets()) {
        if (pickRunning) {
            _catConnections.push_back(cat->OnCatPointerDown().Connect(onCat));
            cat->StartSelection();
        } else {
            cat->StopSelection();
        }
    }
    for (CtcCatBoxWidget* box : board->GetActiveCatBoxesWidgets()) {
        if (pickRunning) box->Subscribe(onCat);
        else box->Unsubscribe();
    }
}

}  // namespace parlor::capturecat
