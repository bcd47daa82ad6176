/*
 * Carries one level from set-up to its outcome by listening to widgets and running commands. Init
 * finds the services and connects the clock's two events; Prepare then sets up the board, camera
 * and clock and connects to the blocks on the board. A press passes through the booster pick and
 * the tutorial before it can become a drag, and the interactions and destructions that follow come
 * back here as block events. Destroyed blocks and the end of the clock both lead to
 * CheckWinLoseConditions, where two flags keep a decided level from being decided again. Win and
 * loss are carried out by commands, whose results call the game manager.
 */
#include "Game/Minigames/CaptureCat/Views/CaptureCatGameWidget.h"

#include <algorithm>

#include "Game/Minigames/CaptureCat/Boosters/ZKPBalloonResultHandler.h"
#include "Game/Minigames/CaptureCat/Boosters/ZKPMagnetResultHandler.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/LoseCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/WinCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/AddExtraTimeCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPTimeFreezeCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPTimeFreezeEndedCommand.h"
#include "Game/Core/Views/SnowflakesWidget.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameManager.h"
#include "Game/Minigames/CaptureCat/Tutorial/CaptureCatTutorialWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardCameraWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/CtcBlockInputHandler.h"
#include "Game/Minigames/CaptureCat/Boosters/ZKPBoosterConfirmationWidget.h"
#include "Game/Minigames/CaptureCat/Views/ZKPGameTimerWidget.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Ui/Components/BoosterConfirmationUiWidget.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/ui/RectTransform.h"

namespace parlor::capturecat {

// The params object carries no level data; Prepare reads the level from the model container
// instead.
void CaptureCatGameWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

// Services are looked up with TryGetService and may be absent, which is why later code tests the
// pointers it gets here. Clearing both outcome flags lets a widget that is initialised again reach
// a new outcome.
void CaptureCatGameWidget::InitInternal() {
    ContextBase& context = *Context;
    _gameManager = context.TryGetService<CaptureCatGameManager>();
    _tutorialWidget = context.TryGetService<CaptureCatTutorialWidget>();
    if (auto* containers = context.TryGetService<IModelContainerService>()) _modelContainer = containers->GetContainer<CaptureCatModelContainer>();
    _hasWonLevel = false;
    _hasLostLevel = false;
    // The sub-widgets are views of the level's game view: the frame initialises each of them,
    // after this one, and Prepare sets them up.
    _timerExpiring.Disconnect();
    _timerComplete.Disconnect();
    // Both connections are cut before new ones are made, so a repeated init does not leave an
    // earlier handler running beside the new one and handling the same event twice.
    if (ZKPGameTimerWidget* timer = _gameTimerWidget.Get()) {
        _timerExpiring = timer->OnLevelTimerExpiringEvent().Connect([this] { OnLevelTimerExpiring(); });
        _timerComplete = timer->OnLevelTimerCompleteEvent().Connect([this] { OnLevelTimerComplete(); });
    }
}

void CaptureCatGameWidget::InitializeResultHandlers(CommandResultDispatcher& dispatcher) {
    // The clock restarts itself on extra time; here the level is only opened to a new loss.
    dispatcher.Register<AddExtraTimeCommand::Result>([this](const AddExtraTimeCommand::Result&, const CommandContext&) { _hasLostLevel = false; });
    // The magnet's config is handed on below and can stay local. The time freeze config is a
    // member because the lambdas read it later, when results arrive; it is reset here so that a
    // failed lookup leaves null, not an earlier config.
    const BoosterConfig* magnet = nullptr;
    _timeFreeze = nullptr;
    if (auto* configs = Context->TryGetService<ConfigService>()) {
        BoosterConfig* config = nullptr;
        if (configs->TryGetConfig(BoosterConfigConstants::Booster_Magnet.Value(), config)) magnet = config;
        config = nullptr;
        if (configs->TryGetConfig(BoosterConfigConstants::Booster_TimeFreeze.Value(), config)) _timeFreeze = config;
    }
    // The clock freezes itself; here the freeze is shown and ended on screen.
    dispatcher.Register<ZKPTimeFreezeCommand::Result>([this](const ZKPTimeFreezeCommand::Result& result, const CommandContext&) {
        // The menu part needs both the config and the presenter, while the snow depends on
        // neither. Forget lets the menu's task run on its own, so the snow appears without waiting
        // for it.
        if (_timeFreeze && MenuPresenter) MenuPresenter->ApplyBooster(*_timeFreeze, result, false).Forget();
        if (SnowflakesWidget* snow = _snowflakesWidget.Get()) snow->Show();
    });
    dispatcher.Register<ZKPTimeFreezeEndedCommand::Result>([this](const ZKPTimeFreezeEndedCommand::Result&, const CommandContext&) {
        if (_timeFreeze && MenuPresenter) MenuPresenter->FinishBooster(*_timeFreeze, false).Forget();
        if (SnowflakesWidget* snow = _snowflakesWidget.Get()) snow->Hide();
    });
    // The board, presenter and config are read once, at registration, so these handlers keep what
    // the members hold now. The magnet config is null if its lookup failed.
    dispatcher.Register(std::make_shared<ZKPMagnetResultHandler>(_boardWidget.Get(), _modelContainer, MenuPresenter, Context, magnet));
    dispatcher.Register(std::make_shared<ZKPBalloonResultHandler>(_boardWidget.Get()));
}

// The board is set up before SubscribeBlocks, which asks it for its active blocks, and the base
// class's Prepare is awaited last. Without a model container the level is null, and the board and
// camera are given that null.
engine::Task<void> CaptureCatGameWidget::Prepare() {
    std::shared_ptr<const CaptureCatLevelData> level = _modelContainer ? _modelContainer->LevelData : nullptr;
    if (CtcBoardLayoutWidget* board = _boardWidget.Get()) board->Setup(level);
    if (CtcBoardCameraWidget* camera = _cameraWidget.Get()) {
        // The screen's own offsets serve as defaults, so the camera still gets a top and bottom
        // margin when there is no presenter.
        float top = GameMenuScreen::TopOffset, bottom = GameMenuScreen::BottomOffset;
        if (MenuPresenter) MenuPresenter->GetOffsets(top, bottom);
        camera->Setup(level, top, bottom);
    }
    // Connects to the blocks active at this moment. A block added to the board later sends no
    // events here until SubscribeBlocks runs again.
    SubscribeBlocks();
    if (ZKPGameTimerWidget* timer = _gameTimerWidget.Get()) timer->Setup(_modelContainer);
    // Registers the balloon's and the magnet's picks.
    if (ZKPBoosterConfirmationWidget* boosters = _boosterConfirmationWidget.Get()) boosters->Setup(this);
    co_await GameWidgetBase::Prepare();
}

void CaptureCatGameWidget::FrameBoardForPick(bool picking) {
    CtcBoardCameraWidget* camera = _cameraWidget.Get();
    if (!camera) return;
    // The end of a pick needs no bubble, so it is handled before the presenter is asked for one.
    if (!picking) {
        camera->RestoreFraming();
        return;
    }
    // Either step can give null, and then the camera keeps its present framing. With a rest
    // position of -120 and a height of 200, the camera is told to frame below 120 + 200 = 320.
    const BoosterConfirmationUiWidget* bubble = MenuPresenter ? MenuPresenter->ConfirmationBubble() : nullptr;
    const engine::RectTransform* rect = bubble ? bubble->BubbleContainer() : nullptr;
    // Where the bubble comes to rest, not where its slide-in has it now.
    if (rect) camera->FrameBelow(-bubble->BubbleInitialPosition() + rect->SizeDelta().y);
}

// Dropping the old connections first makes this repeatable: a second call replaces them, where
// otherwise one destroyed block would be handled twice. The lambdas capture this widget directly,
// so the connections must be cut before it goes away.
void CaptureCatGameWidget::SubscribeBlocks() {
    UnsubscribeBlocks();
    CtcBoardLayoutWidget* board = _boardWidget.Get();
    if (!board) return;
    for (CtcBlockWidget* block : board->GetActiveBlockWidgets()) {
        _blockConnections.push_back(
            block->OnCapacityDepleted().Connect([this](std::shared_ptr<CtcBlockModel> model, bool) { OnBlockCapacityDepleted(model); }));
        _blockConnections.push_back(block->OnBlockDestroyed().Connect([this](std::shared_ptr<CtcBlockModel> model) { OnBlockDestroyed(model); }));
        _blockConnections.push_back(block->OnBlockInteracted().Connect([this](std::shared_ptr<CtcBlockModel> model) { OnBlockInteracted(model); }));
        _blockConnections.push_back(block->OnBlockInputStarted().Connect(
            [this](CtcBlockWidget* widget, engine::PointerEventData& data) { OnBlockInputStarted(widget, data); }));
    }
}

void CaptureCatGameWidget::UnsubscribeBlocks() {
    for (engine::Connection& connection : _blockConnections) connection.Disconnect();
    _blockConnections.clear();
}

// The order matters: a running pick can consume the press, then the tutorial can refuse it, and
// what is left goes to the block's input handler as a drag.
void CaptureCatGameWidget::OnBlockInputStarted(CtcBlockWidget* blockWidget, engine::PointerEventData& data) {
    if (!blockWidget) return;
    // A tap during a target pick belongs to the pick, whether or not the block is a target.
    if (ZKPBoosterConfirmationWidget* boosters = _boosterConfirmationWidget.Get(); boosters && boosters->TryProceedWithConfirmation(blockWidget))
        return;
    if (!IsBlockDragAllowed(blockWidget->Id())) return;
    if (CtcBlockInputHandler* input = blockWidget->InputHandler()) input->ProceedInput(data);
}

// Unlike a block press, a cat tap has nothing to fall through to, so the result of the pick is
// ignored.
void CaptureCatGameWidget::OnCatInputStarted(CtcCatWidget* catWidget) {
    if (ZKPBoosterConfirmationWidget* boosters = _boosterConfirmationWidget.Get()) boosters->TryProceedWithConfirmation(catWidget);
}

// The tutorial identifies click targets by a three-part vector; for a block, the id goes in the
// first part and the other two stay zero.
bool CaptureCatGameWidget::IsBlockDragAllowed(std::int32_t blockId) const {
    const CaptureCatTutorialWidget* tutorial = _tutorialWidget.Get();
    return !tutorial || tutorial->IsClickAllowed(Vector3Int{blockId, 0, 0});
}

void CaptureCatGameWidget::OnBlockInteracted(const std::shared_ptr<CtcBlockModel>&) {
    TryStartTimer();
    if (CaptureCatTutorialWidget* tutorial = _tutorialWidget.Get()) tutorial->BlockSelected();
}

// Runs at every block interaction, so it must do nothing on levels without a clock and once the
// container reports the timer as started. Otherwise a later move would start the level's clock
// again.
void CaptureCatGameWidget::TryStartTimer() {
    if (!_modelContainer || !_modelContainer->IsTimeBasedLevel() || _modelContainer->HasTimerStarted()) return;
    if (ZKPGameTimerWidget* timer = _gameTimerWidget.Get()) timer->StartLevel();
}

// Can run twice in one win, first when the last block is depleted and again when the win is
// decided.
void CaptureCatGameWidget::StopTimer() {
    if (ZKPGameTimerWidget* timer = _gameTimerWidget.Get()) timer->Stop();
}

void CaptureCatGameWidget::OnBlockCapacityDepleted(const std::shared_ptr<CtcBlockModel>& block) {
    CtcBoardLayoutWidget* board = _boardWidget.Get();
    if (!board) return;
    board->NotifyBlockStartingDestruction(block);
    // A block shrinking away takes no press: one on its cells goes to what moves in under it.
    if (CtcBlockWidget* widget = board->TryGetBlockByModel(block.get())) widget->EnableCollider(false);
    // The last live block's destruction plays out on a stopped clock.
    const std::vector<CtcBlockWidget*> blocks = board->GetActiveBlockWidgets();
    // A block without a model counts as gone, and so does an empty list, since all_of is true for
    // no elements. With three blocks, two of them being destroyed and one still idle, the result
    // is false and the clock runs on.
    const bool nothingLeft = std::all_of(blocks.begin(), blocks.end(), [](const CtcBlockWidget* widget) {
        const auto model = widget->Model();
        return !model || model->State() == CtcBlockState::BeingDestroyed || model->State() == CtcBlockState::Destroyed;
    });
    if (nothingLeft) StopTimer();
}

// The block leaves the board before the check, so the outcome is judged without it.
void CaptureCatGameWidget::OnBlockDestroyed(const std::shared_ptr<CtcBlockModel>& block) {
    if (CtcBoardLayoutWidget* board = _boardWidget.Get()) board->TryRemoveBlock(block);
    CheckWinLoseConditions();
}

// Settles the slides without deciding anything; the outcome is left to OnLevelTimerComplete.
void CaptureCatGameWidget::OnLevelTimerExpiring() {
    if (_hasWonLevel || _hasLostLevel) return;
    if (CtcBoardLayoutWidget* board = _boardWidget.Get()) board->FinalizeAllSlidesOnTimeUp();
}

void CaptureCatGameWidget::OnLevelTimerComplete() {
    if (_hasWonLevel || _hasLostLevel) return;
    // The outcome is checked before the pick is cancelled, and the cancel follows whatever the
    // check decides, even when neither command can execute.
    CheckWinLoseConditions();
    if (ZKPBoosterConfirmationWidget* boosters = _boosterConfirmationWidget.Get()) boosters->TryCancelConfirmation();
}

// Win is tested first, so a level that meets both conditions at once is won. If neither command
// can execute, nothing changes and the next destroyed block or timer event checks again.
void CaptureCatGameWidget::CheckWinLoseConditions() {
    if (_hasWonLevel || _hasLostLevel || !CommandService) return;
    // The callbacks hold this reference and test it before use, because the widget may be gone by
    // the time a result arrives.
    engine::Ref<CaptureCatGameWidget> self(this);
    // The flag goes up before the command runs, so a check from inside its chain does nothing.
    auto& win = WinCaptureCatLevelCommandExtensions::GetWinCaptureCatLevelCommand(*CommandService);
    if (win.CanExecute()) {
        _hasWonLevel = true;
        StopTimer();
        win.Execute([self](const WinCaptureCatLevelCommand::Result&, const CommandContext&) {
            if (CaptureCatGameWidget* widget = self.Get(); widget && widget->_gameManager) widget->_gameManager->TriggerWin();
        });
        return;
    }
    auto& lose = LoseCaptureCatLevelCommandExtensions::GetLoseCaptureCatLevelCommand(*CommandService);
    if (!lose.CanExecute()) return;
    // Unlike the win flag, this one can be lowered again during the level: the extra time handler
    // clears it, which allows a second loss later.
    _hasLostLevel = true;
    StopTimer();
    lose.Execute([self](const LoseCaptureCatLevelCommand::Result&, const CommandContext&) {
        if (CaptureCatGameWidget* widget = self.Get(); widget && widget->_gameManager)
            widget->_gameManager->ProceedLose(MiniGameFailReason::OutOfTime).Forget();
    });
}

// The connected lambdas hold a plain pointer to this widget, so the clock's and the blocks'
// connections are all cut here; an event after disposal would otherwise call into a dead object.
void CaptureCatGameWidget::Dispose() {
    GameWidgetBase::Dispose();
    _timerExpiring.Disconnect();
    _timerComplete.Disconnect();
    UnsubscribeBlocks();
}

}  // namespace parlor::capturecat
