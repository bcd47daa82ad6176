/*
 * Runs the board: builds it from the level's models, turns taps into moves and plays what the
 * commands report. InitInternal fetches services, fixes the row layout and sets up the child
 * widgets; Prepare then makes rows and bottles, and OnShow plays the entrance before taps are
 * connected. A tap selects a bottle, drops or moves the selection, or executes a move, whose
 * result starts the pour. Boosters arrive as command results and change the same widgets. These
 * paths share _bottleWidgets, _platformWidgets, _layout and _selectedBottle.
 */
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Views/TouchInput.h"
#include "Game/Minigames/LiquidSort/Boosters/LQSBoosterConfirmationWidget.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/FillEventArgs.h"
#include "Game/Minigames/LiquidSort/Commands/AddExtraBottleCommand.h"
#include "Game/Minigames/LiquidSort/Commands/LQSShuffleBoosterAdditionalData.h"
#include "Game/Minigames/LiquidSort/Commands/LoseLiquidSortLevelCommand.h"
#include "Game/Minigames/LiquidSort/Commands/UnfreezeBottlesCommand.h"
#include "Game/Minigames/LiquidSort/Commands/UnveilHiddenBottleCommand.h"
#include "Game/Minigames/LiquidSort/Commands/UnveilHiddenBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/Commands/WinLiquidSortLevelCommand.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameManager.h"
#include "Game/Minigames/LiquidSort/Models/BottleItemConfig.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortGameTutorialWidget.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortTutorialWidget.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBoardEntrance.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBoardFit.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortCameraGameWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameBackgroundWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortPourAnimation.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortStarsWidget.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AnalyticsService/LevelClickType.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Utilities/AnimationFrameUtils.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/Vector3Int.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"

namespace parlor::liquidsort {

columnsort::RodType LiquidSortGameWidget::GetBottleRodType(const BottleModel& model) {
    if (model.IsFrozen) return columnsort::RodType::Frozen;
    if (model.IsCovered()) return columnsort::RodType::Covered;
    return columnsort::RodType::Normal;
}

engine::Task<LiquidSortGameWidget*> LiquidSortGameWidget::InstantiateSetupAsync(Prefab<LiquidSortGameWidget> prefab,
                                                                                IPrefabFactoryService& factory,
                                                                                engine::Vector3 globalPosition, engine::GameObject* parent) {
    return factory.InstantiateSetupAsync<LiquidSortGameWidget>(std::move(prefab), globalPosition, parent,
                                                               [](LiquidSortGameWidget& board) { board.Setup(); });
}

// Gives the world width the board camera needs for the present rows. It reads _layout, the aspect
// and the insets, so InitInternal must have filled these first; AddBottleToRow calls it again once
// the layout has grown.
float LiquidSortGameWidget::CameraWidth() const {
    if (!_layoutConfig) return 16.8f;
    float top = GameMenuScreen::TopOffset, bottom = GameMenuScreen::BottomOffset;
    if (MenuPresenter) MenuPresenter->GetOffsets(top, bottom);
    // _safeInsets.x is the top inset and .y the bottom one, each added to the menu's margin on the
    // same side.
    return LiquidSortBoardFit::BoardCameraWidth(*_layoutConfig, _layout.Platforms(), _bottleWidth,
                                                LiquidSortBoardFit::FromCanvasMargins(_screenAspect, top + _safeInsets.x, bottom + _safeInsets.y));
}

// The order matters here: the layout, insets and aspect come before the camera widget, because
// CameraWidth reads all three. Each child that takes the context gets it through InitAbstract
// before its Setup.
void LiquidSortGameWidget::InitInternal() {
    ContextBase& context = *Context;
    _modelContainer = context.TryGetService<LiquidSortModelContainer>();
    _prefabFactory = context.TryGetService<IPrefabFactoryService>();
    _gameManager = context.TryGetService<LiquidSortGameManager>();
    _cameraStatic = context.TryGetService<engine::Camera>();
    _tutorialWidget = context.TryGetService<LiquidSortTutorialWidget>();
    _analyticsService = context.TryGetService<IAnalyticsService>();
    if (auto* configs = context.TryGetService<ConfigService>()) _layoutConfig = configs->GetConfigSingleton<LiquidSortLayoutConfig>();

    // The set-up chose the rows; the board only stands the bottles on them.
    const int bottleCount = _modelContainer ? static_cast<int>(_modelContainer->Bottles.size()) : 0;
    // The stored row sizes count only if they add up to the number of bottles: {4, 3} serves seven
    // bottles but not eight. Otherwise the layout starts empty and the default distribution below
    // fills it.
    if (_modelContainer && _modelContainer->PlatformSizes && LiquidSortLayoutConfig::PlatformsSum(&*_modelContainer->PlatformSizes) == bottleCount)
        _layout = PlatformLayoutConfig::FromPlatforms(&*_modelContainer->PlatformSizes);
    else
        _layout = PlatformLayoutConfig::FromPlatforms(nullptr);
    if (_layout.IsEmpty() && bottleCount > 0) {
        const std::vector<int> rows = LiquidSortLayoutConfig::ComputeDefaultDistribution(bottleCount, LiquidSortLayoutConfig::DefaultMostPerRow,
                                                                                          LiquidSortLayoutConfig::DefaultMostRows);
        _layout = PlatformLayoutConfig::FromPlatforms(&rows);
    }
    _platformWidgets.clear();
    _bottleWidgets.clear();
    _selectedBottle = nullptr;

    // Absolute values, because the offsets may carry either sign while the fit needs plain
    // distances from the edges.
    if (const auto* safeArea = context.TryGetService<SafeAreaService>())
        _safeInsets = {std::abs(safeArea->OffsetMax().y), std::abs(safeArea->OffsetMin().y)};
    if (const auto* cameras = context.TryGetService<CameraManager>(); cameras && cameras->Camera()) {
        const engine::Vector2 screen = cameras->Camera()->ScreenSize();
        if (screen.y > 0) _screenAspect = screen.x / screen.y;
    }
    if (LiquidSortCameraGameWidget* camera = _cameraWidget.Get()) {
        camera->InitAbstract(context);
        camera->Setup(CameraWidth());
    }
    if (LiquidSortGameBackgroundWidget* background = _backgroundWidget.Get()) {
        background->InitAbstract(context);
        background->Setup(_gameManager ? _gameManager->CurrentLevelDifficulty() : LevelDifficulty::Normal);
    }
    if (LQSBoosterConfirmationWidget* confirmation = _boosterConfirmationWidget.Get()) {
        confirmation->InitAbstract(context);
        confirmation->Setup(this);
    }
    if (LiquidSortGameTutorialWidget* game = _gameTutorialWidget.Get()) game->Setup(_layoutConfig, _layout, this);
    if (_tutorialWidget) {
        _tutorialWidget->InitAbstract(context);
        _tutorialWidget->Setup(this, _layoutConfig, _modelContainer, _gameTutorialWidget.Get());
    }
    if (LiquidSortStarsWidget* stars = _starsWidget.Get()) {
        stars->InitAbstract(context);
        const float vertical = _cameraStatic ? _cameraStatic->OrthographicSize() : 8.4f;
        // The stars get half extents: without a static camera, 8.4 high and 8.4 * 0.5625 = 4.725
        // wide.
        const float aspect = _cameraStatic && _cameraStatic->ScreenSize().y > 0 ? _cameraStatic->ScreenSize().x / _cameraStatic->ScreenSize().y : 0.5625f;
        stars->Setup(vertical, vertical * aspect);
    }
}

// Makes the rows, then the bottles, in two batches that are each awaited as a whole. The rows must
// exist first, because a bottle takes its position and its parent from its row.
engine::Task<void> LiquidSortGameWidget::Prepare() {
    co_await GameWidgetBase::Prepare();
    if (!_prefabFactory || !_modelContainer) co_return;
    // The board can be destroyed while a batch loads, so members are touched after these waits
    // only if this reference still holds.
    engine::Ref<LiquidSortGameWidget> self = this;
    engine::GameObject* parent = _bottlesParent.Get() ? _bottlesParent.Get() : &GetGameObject();
    const std::vector<int> rows = _layout.Platforms();
    const int rowCount = static_cast<int>(rows.size());

    std::vector<engine::Task<LiquidSortPlatformWidget*>> made;
    for (int i = 0; i < rowCount; ++i) {
        const engine::Vector3 at = _layoutConfig ? _layoutConfig->GetPlatformPosition(i, rowCount) : engine::Vector3{0, 0, 0};
        const float spacing = _layoutConfig ? _layoutConfig->GetSpaceBetweenBottles(rows[i]) : 0.5f;
        made.push_back(LiquidSortPlatformWidget::InstantiateSetupAsync(_platformPrefab, *_prefabFactory, at, parent, rows[i], spacing, _bottleWidth));
    }
    std::vector<LiquidSortPlatformWidget*> platforms = co_await engine::WhenAll(std::move(made));
    if (!self) co_return;
    for (LiquidSortPlatformWidget* row : platforms) {
        // Rows show when the entrance starts.
        if (row) row->GetGameObject().SetActive(false);
        // Added even when null, so that an index in _platformWidgets stays a row number, as
        // AddBottleToRow expects.
        _platformWidgets.emplace_back(row);
    }

    std::vector<engine::Task<LiquidSortBottleWidget*>> bottles;
    // The id runs on across rows and indexes the model's bottles: with rows {4, 3}, ids 0 to 3
    // stand on the first row and 4 to 6 on the second.
    int id = 0;
    for (int i = 0; i < rowCount; ++i) {
        LiquidSortPlatformWidget* row = platforms[static_cast<std::size_t>(i)];
        for (int k = 0; k < rows[static_cast<std::size_t>(i)] && id < static_cast<int>(_modelContainer->Bottles.size()); ++k, ++id) {
            // The loop header still advances the id, so a missing row does not shift the ids of
            // the next ones.
            if (!row) continue;
            bottles.push_back(LiquidSortBottleWidget::InstantiateSetupAsync(_bottlePrefab, *_prefabFactory, row->GetPositionForItem(k),
                                                                            &row->GetGameObject(), id,
                                                                            _modelContainer->Bottles[static_cast<std::size_t>(id)]));
        }
    }
    std::vector<LiquidSortBottleWidget*> madeBottles = co_await engine::WhenAll(std::move(bottles));
    if (!self) co_return;
    // Index order is the order in which the rows were filled above, and the walk below relies on
    // it to hand the bottles to their rows.
    std::sort(madeBottles.begin(), madeBottles.end(), [](LiquidSortBottleWidget* a, LiquidSortBottleWidget* b) {
        return (a ? a->Index() : -1) < (b ? b->Index() : -1);
    });
    std::size_t next = 0;
    for (int i = 0; i < rowCount; ++i)
        for (int k = 0; k < rows[static_cast<std::size_t>(i)] && next < madeBottles.size(); ++k, ++next) {
            LiquidSortBottleWidget* bottle = madeBottles[next];
            if (!bottle) continue;
            _bottleWidgets.emplace_back(bottle);
            if (LiquidSortPlatformWidget* row = platforms[static_cast<std::size_t>(i)]) row->AddBottleToPlatform(*bottle);
        }
}

void LiquidSortGameWidget::OnShow() {
    std::vector<engine::Task<void>> entrance;
    entrance.push_back(PlayEntrance());
    _showAnimation.Track(std::move(entrance));
}

engine::Task<void> LiquidSortGameWidget::PlayEntrance() {
    engine::Ref<LiquidSortGameWidget> self = this;
    engine::Sequence entrance = LiquidSortBoardEntrance::Build(*this);
    co_await entrance.AwaitCompletion();
    if (!self) co_return;
    // Taps reach the board only from here on.
    _clicks.clear();
    // The list was just emptied, so a repeated entrance does not leave two handlers on a bottle.
    // Bottles added later are connected in AddBottleToRow.
    for (auto& ref : _bottleWidgets)
        if (LiquidSortBottleWidget* bottle = ref.Get())
            _clicks.push_back(bottle->OnClicked().Connect([this](LiquidSortBottleWidget& tapped) { OnBottleClickHandler(tapped); }));
    _clicksBound = true;
    co_await engine::NextFrame();
}

// Covers both kinds of animation that a new move must not cross: a pour out of this bottle, known
// to its controller, and a shuffle, recorded in _animatingBottles by ApplyShuffle.
bool LiquidSortGameWidget::IsBusy(LiquidSortBottleWidget& bottle) const {
    if (BottleController* controller = bottle.Controller(); controller && controller->IsPouring()) return true;
    // A booster's animation redraws the bottle when it ends: a pour in between would come back.
    return std::ranges::any_of(_animatingBottles, [&bottle](const engine::Ref<LiquidSortBottleWidget>& ref) { return ref.Get() == &bottle; });
}

// Asks whether a bottle may be raised, whatever the target will be. The view's own state is
// checked before the model's rules, because the model is already ahead of a pour still on screen.
bool LiquidSortGameWidget::CanBeSource(LiquidSortBottleWidget& bottle) const {
    const auto& params = bottle.Params();
    if (!params || !params->Model) return false;
    if (IsBusy(bottle)) return false;
    // Units still on their way in would be poured on from layers not drawn yet.
    if (BottleController* controller = bottle.Controller(); controller && controller->IsReceivingPour()) return false;
    int found = 0, start = 0;
    const BottleItemModel* item = nullptr;
    std::string reason;
    return MoveBottleItemCommand::CanMoveItemsFromSource(*params->Model, found, start, item, reason);
}

// With nothing selected, a tap raises a bottle that can pour. A tap on the raised bottle lowers
// it. A tap on another one pours into it if the move is allowed, else takes over the selection if
// that bottle can pour, else leaves the board as it is.
void LiquidSortGameWidget::OnBottleClickHandler(LiquidSortBottleWidget& tapped) {
    // A tap the tutorial refuses ends here, before it is counted or reported. The bottle's index
    // travels as the vector's x.
    if (_tutorialWidget && !_tutorialWidget->IsClickAllowed(Vector3Int{tapped.Index(), 0, 0})) return;
    // While a booster waits for its bottle, every tap is the booster's.
    if (LQSBoosterConfirmationWidget* confirmation = _boosterConfirmationWidget.Get();
        confirmation && confirmation->TryProceedWithConfirmation(&tapped))
        return;
    engine::Ref<LiquidSortBottleWidget> tappedRef = &tapped;
    LiquidSortBottleWidget* selected = _selectedBottle.Get();
    // Becomes false in one case alone: nothing was selected and the tapped bottle cannot pour.
    bool finishStep = true;
    if (!selected) {
        ReportItemClick(tapped, LevelClickType::Selection);
        if (CanBeSource(tapped)) {
            _selectedBottle = &tapped;
            tapped.SelectBottle(true);
            TrackTouch(tapped.Index(), GameElementTouched::Outcome::Pending);
        } else {
            TrackTouch(tapped.Index(), GameElementTouched::Outcome::Rejected);
            finishStep = false;
        }
    } else if (selected == &tapped) {
        ReportItemClick(tapped, LevelClickType::Deselection);
        tapped.SelectBottle(false);
        _selectedBottle = nullptr;
        TrackTouch(tapped.Index(), GameElementTouched::Outcome::Rejected);
    } else {
        // A bottle still pouring out is never a target: its drain would take the incoming units
        // with it and the screen would disagree with the model.
        const bool targetPouring = IsBusy(tapped);
        auto& move = MoveBottleItemCommandExtensions::GetMoveBottleItemCommand(*CommandService, selected->Index(), tapped.Index());
        if (!targetPouring && move.CanExecute()) {
            TrackTouch(tapped.Index(), GameElementTouched::Outcome::Completed);
            ExecuteMove(*selected, tapped);
        } else if (CanBeSource(tapped)) {
            TrackTouch(tapped.Index(), GameElementTouched::Outcome::Pending);
            selected->SelectBottle(false);
            _selectedBottle = &tapped;
            tapped.SelectBottle(true);
            ReportItemClick(tapped, LevelClickType::Move);
        } else {
            TrackTouch(tapped.Index(), GameElementTouched::Outcome::Rejected);
            ReportItemClick(tapped, LevelClickType::Move);
        }
    }
    if (finishStep && tappedRef && _tutorialWidget) _tutorialWidget->FinishStep();
}

// Runs the move command and leaves the rest to its result callback. The callback holds references
// instead of pointers, and starts no pour if either widget is gone by then.
void LiquidSortGameWidget::ExecuteMove(LiquidSortBottleWidget& source, LiquidSortBottleWidget& target) {
    engine::Ref<LiquidSortBottleWidget> from = &source, to = &target;
    auto& move = MoveBottleItemCommandExtensions::GetMoveBottleItemCommand(*CommandService, source.Index(), target.Index());
    move.Execute([this, from, to](const MoveBottleItemCommand::Result& result, const CommandContext& context) {
        LiquidSortBottleWidget* s = from.Get();
        LiquidSortBottleWidget* t = to.Get();
        if (!s || !t) return;
        if (_analyticsService) _analyticsService->LevelMoveDone(s->Index(), t->Index());
        // The pour is not awaited, so play goes on while it runs and pours may overlap; IsBusy and
        // CanBeSource decide what the bottles involved may do meanwhile. The target is passed
        // before the source.
        ProceedPouring(result, context, to, from).Forget();
        // The pour takes the source from where it was raised.
        _selectedBottle = nullptr;
        ReportItemClick(*t, LevelClickType::Move);
    });
}

// Plays one pour and then hands over the end of the level if this move brought it. The result and
// context are taken by value, because the coroutine can live on after the command's callback has
// returned.
engine::Task<void> LiquidSortGameWidget::ProceedPouring(MoveBottleItemCommand::Result result, CommandContext context,
                                                        engine::Ref<LiquidSortBottleWidget> to, engine::Ref<LiquidSortBottleWidget> from) {
    engine::Ref<LiquidSortGameWidget> self = this;
    const engine::CancellationToken token = GetGameObject().GetCancellationTokenOnDestroy();
    // A win or a loss is found among the results of commands the move set off, and read now so
    // that it does not depend on the animation.
    const bool won = context.FirstDescendentResult<WinLiquidSortLevelCommand::Result>() != nullptr;
    const bool lost = context.FirstDescendentResult<LoseLiquidSortLevelCommand::Result>() != nullptr;
    {
        // The lock lives as long as this block, so the boosters are freed when the pour ends,
        // whether normally or by an exception.
        HudBoosterLockHold lock = MenuPresenter ? MenuPresenter->HoldBoostersUsage() : HudBoosterLockHold();
        // The model has moved on: whatever the animation does, the win or the loss is handed over.
        try {
            co_await LiquidSortPourAnimation::Play(self, result, context, to, from);
        } catch (const std::exception& error) {
            if (self) ELog::LogError(std::string("[LiquidSortGameWidget] a pour's animation failed: ") + error.what());
        }
    }
    if (!self) co_return;
    // The boosters come free before the hand-off: the win's wait and the play-on offer are not the pour's.
    if (won) {
        co_await engine::Delay(AnimationFrameUtils::FramesToSeconds(WinDelayFrames), false, token);
        if (self && _gameManager) _gameManager->TriggerWin();
    }
    if (lost && self && _gameManager) co_await _gameManager->ProceedLose(MiniGameFailReason::OutOfAttempts);
}

// Ties the three booster results to their animations. Each handler starts a coroutine without
// waiting for it, so the dispatcher is not held up until the animation ends.
void LiquidSortGameWidget::InitializeResultHandlers(CommandResultDispatcher& dispatcher) {
    dispatcher.Register<AddExtraBottleCommand::Result>([this](const AddExtraBottleCommand::Result& result, const CommandContext&) {
        // The command keeps a copy of the status's bottle in the level: the widget must show the
        // one later pours change.
        std::shared_ptr<BottleModel> model = result.Status.Model;
        // An id outside the level's bottles falls back to the model carried by the status.
        if (_modelContainer && _modelContainer->IsValidIndex(result.Status.BottleId))
            model = _modelContainer->Bottles[static_cast<std::size_t>(result.Status.BottleId)];
        AddBottleWidget(result.Status.BottleId, std::move(model)).Forget();
    });
    dispatcher.Register<LQSUndoCommand::Result>(
        [this](const LQSUndoCommand::Result& result, const CommandContext&) { ApplyUndoAsync(result.Status).Forget(); });
    dispatcher.Register<LQSShuffleBoosterCommand::Result>([this](const LQSShuffleBoosterCommand::Result& result, const CommandContext&) {
        const auto& data = result.Params.AdditionalData;
        ApplyShuffle(data ? data->Data() : nullptr, result.Status).Forget();
    });
}

// Adds a bottle to the board, either on a present row or on a new one. It compares the row count
// before and after the layout grows to tell which: 2 rows staying 2 means a present row, 2
// becoming 3 means a new one.
engine::Task<void> LiquidSortGameWidget::AddBottleWidget(int bottleId, std::shared_ptr<BottleModel> model) {
    if (!_prefabFactory || !model) co_return;
    engine::Ref<LiquidSortGameWidget> self = this;
    const int before = static_cast<int>(_layout.Platforms().size());
    const int row = LiquidSortLayoutConfig::TryGetPlatformInÍdexForExtraRod(_layout.Id(), _layout.Platforms());
    // Replaced before the first wait, so a second bottle added meanwhile starts from the grown
    // layout.
    _layout = _layout.AddBottleToPlaform(row);
    const int rows = static_cast<int>(_layout.Platforms().size());
    if (rows == before) {
        co_await AddBottleToRow(row, bottleId, std::move(model));
        co_return;
    }
    // A new row: the others make room for it first.
    for (int i = 0; i < static_cast<int>(_platformWidgets.size()); ++i)
        if (LiquidSortPlatformWidget* platform = _platformWidgets[static_cast<std::size_t>(i)].Get())
            platform->AnimateToNewPosition(_layoutConfig ? _layoutConfig->GetPlatformPosition(i, rows) : platform->GetTransform().Position());
    const engine::Vector3 at = _layoutConfig ? _layoutConfig->GetPlatformPosition(rows - 1, rows) : engine::Vector3{0, 0, 0};
    const float spacing = _layoutConfig ? _layoutConfig->GetSpaceBetweenBottles(1) : 0.5f;
    engine::GameObject* parent = _bottlesParent.Get() ? _bottlesParent.Get() : &GetGameObject();
    // Made for no bottles, because AddBottleToRow counts the present ones, adds one and sets the
    // row up again.
    LiquidSortPlatformWidget* made =
        co_await LiquidSortPlatformWidget::InstantiateSetupAsync(_platformPrefab, *_prefabFactory, at, parent, 0, spacing, _bottleWidth);
    if (!self || !made) co_return;
    made->GetGameObject().SetActive(true);
    // Must come before AddBottleToRow, which finds the row by its index in this list.
    _platformWidgets.emplace_back(made);
    co_await AddBottleToRow(rows - 1, bottleId, std::move(model));
}

// Grows one row by a bottle. The row is laid out for the new count first, then the bottle is made
// at the last place, connected to the tap handler and joined to the row.
engine::Task<void> LiquidSortGameWidget::AddBottleToRow(int row, int bottleId, std::shared_ptr<BottleModel> model) {
    if (row < 0 || row >= static_cast<int>(_platformWidgets.size())) co_return;
    LiquidSortPlatformWidget* platform = _platformWidgets[static_cast<std::size_t>(row)].Get();
    if (!platform) co_return;
    engine::Ref<LiquidSortGameWidget> self = this;
    engine::Ref<LiquidSortPlatformWidget> platformRef = platform;
    // A row of six gives n = 7, and the new bottle takes position 6, counted from zero.
    const int n = static_cast<int>(platform->Bottles().size()) + 1;
    // Must precede GetPositionForItem below, so that the position follows the new count and
    // spacing.
    platform->Setup(n, _layoutConfig ? _layoutConfig->GetSpaceBetweenBottles(n) : 0.5f, _bottleWidth);
    platform->AnimateForAdditionalBottle();
    LiquidSortBottleWidget* bottle = co_await LiquidSortBottleWidget::InstantiateSetupAsync(
        _bottlePrefab, *_prefabFactory, platform->GetPositionForItem(n - 1), &platform->GetGameObject(), bottleId, std::move(model));
    if (!self || !platformRef || !bottle) co_return;
    bottle->AnimateExtraAppear();
    _clicks.push_back(bottle->OnClicked().Connect([this](LiquidSortBottleWidget& tapped) { OnBottleClickHandler(tapped); }));
    _bottleWidgets.emplace_back(bottle);
    platformRef->AddBottleToPlatform(*bottle);
    // The camera widens for a seventh bottle on a row, and wherever the grown rows would leave the free screen.
    if (LiquidSortCameraGameWidget* camera = _cameraWidget.Get()) camera->AnimateCameraTo(CameraWidth());
}

// Replays an undone move on the screen: the same amount leaves the original target as it returns
// to the original source. The model has been put back already, so only the widgets are animated
// here.
engine::Task<void> LiquidSortGameWidget::ApplyUndoAsync(LQSUndoCommandStatus status) {
    LiquidSortBottleWidget* source = nullptr;
    LiquidSortBottleWidget* target = nullptr;
    if (!TryGetBottleById(status.OriginalSourceRodIndex, source) || !TryGetBottleById(status.OriginalTargetRodIndex, target)) co_return;
    BottleTopRun top;
    // The source's top item tells what is returning, since the undo has already put it back in the
    // model.
    if (!source->Params() || !source->Params()->Model || !source->Params()->Model->TryGetTopItem(top) || !top.Item) co_return;
    // A copy, because the pointer leads into the model, which may change while the pours run.
    const BottleItemModel unit = *top.Item;
    ClearSelection();
    if (status.IsOriginalTargetRodCompleted) target->RevertCompleted();
    HudBoosterLockHold lock = MenuPresenter ? MenuPresenter->HoldBoostersUsage() : HudBoosterLockHold();
    std::vector<engine::Task<void>> pours;
    pours.push_back(target->RemoveTopLiquidInPlace(status.MoveAmount));
    pours.push_back(source->AddLiquidInPlace(unit, status.MoveAmount));
    co_await engine::WhenAll(std::move(pours));
}

// Plays the shuffle on the bottle that shows the given model. With RevertToOriginal the bottle
// gets both the shuffled and the original items for a fake shuffle; otherwise it is updated to the
// shuffled ones, with an empty list standing in when no indexes were revealed.
engine::Task<void> LiquidSortGameWidget::ApplyShuffle(std::shared_ptr<const BottleModel> target, LQSShuffleBoosterCommandStatus status) {
    LiquidSortBottleWidget* bottle = nullptr;
    if (!TryGetBottleById(target.get(), bottle)) co_return;
    HudBoosterLockHold lock = MenuPresenter ? MenuPresenter->HoldBoostersUsage() : HudBoosterLockHold();
    engine::Ref<LiquidSortGameWidget> self = this;
    engine::Ref<LiquidSortBottleWidget> shaken = bottle;
    if (shaken.Get() == _selectedBottle.Get()) ClearSelection();
    // From here until the wait ends, IsBusy keeps the bottle from being a source or a target.
    _animatingBottles.push_back(shaken);
    if (status.RevertToOriginal)
        co_await bottle->ShowFakeShuffle(status.ShuffledItems, status.OriginalItems);
    else
        co_await bottle->ShakeAndUpdate(status.ShuffledItems, status.RevealedIndexes.value_or(std::vector<int>{}));
    // Takes out this bottle and any reference that has died; the list belongs to the board, so it
    // is left alone if the board is gone.
    if (self) std::erase_if(_animatingBottles, [&shaken](const engine::Ref<LiquidSortBottleWidget>& ref) { return ref == shaken || !ref; });
}

void LiquidSortGameWidget::ClearSelection() {
    if (LiquidSortBottleWidget* selected = _selectedBottle.Get()) selected->SelectBottle(false);
    _selectedBottle = nullptr;
}

bool LiquidSortGameWidget::TryGetBottleById(int index, LiquidSortBottleWidget*& bottle) const {
    for (const auto& ref : _bottleWidgets)
        if (LiquidSortBottleWidget* candidate = ref.Get(); candidate && candidate->Index() == index) {
            bottle = candidate;
            return true;
        }
    bottle = nullptr;
    return false;
}

// Compares addresses, so a copy with equal contents is not found. The widgets must therefore hold
// the very models the commands pass.
bool LiquidSortGameWidget::TryGetBottleById(const BottleModel* model, LiquidSortBottleWidget*& bottle) const {
    bottle = nullptr;
    if (!model) return false;
    for (const auto& ref : _bottleWidgets)
        if (LiquidSortBottleWidget* candidate = ref.Get(); candidate && candidate->Params() && candidate->Params()->Model.get() == model) {
            bottle = candidate;
            return true;
        }
    return false;
}

void LiquidSortGameWidget::ReportItemClick(LiquidSortBottleWidget& bottle, LevelClickType type) {
    if (!_analyticsService || !bottle.Params() || !bottle.Params()->Model) return;
    const BottleModel& model = *bottle.Params()->Model;
    // A deselected bottle was selectable when it was raised, so its flags are fixed instead of
    // read from the model.
    if (type == LevelClickType::Deselection) {
        _analyticsService->LevelLiquidSortItemClick(bottle.Index(), true, GetBottleRodType(model), false, type);
        return;
    }
    // An empty bottle sends false and true, a part-filled one true and false, a completed one with
    // units true and true.
    _analyticsService->LevelLiquidSortItemClick(bottle.Index(), !model.IsEmpty(), GetBottleRodType(model), model.IsEmpty() || model.IsCompleted,
                                                type);
}

void LiquidSortGameWidget::TrackTouch(int index, GameElementTouched::Outcome outcome) {
    // Counted even without analytics, so the number follows the taps that reach this method.
    ++_touchNumber;
    if (!_analyticsService) return;
    GameElementTouched record;
    record.TouchNumber = _touchNumber;
    const engine::Vector2 pointer = TouchInput::MainPointerPosition();
    record.ScreenX = pointer.x;
    record.ScreenY = pointer.y;
    if (engine::Camera* camera = engine::Camera::Main(GetGameObject().GetEngine())) {
        record.ScreenW = static_cast<std::int32_t>(camera->ScreenSize().x);
        record.ScreenH = static_cast<std::int32_t>(camera->ScreenSize().y);
    }
    record.OutcomeValue = outcome;
    if (_modelContainer && _modelContainer->LevelData) record.LevelId = _modelContainer->LevelData->LevelGuid().ToString('D');
    record.Gameplay = MiniGameType::LiquidSort;
    record.CellX = index;
    _analyticsService->TrackEvent(record);
}

}  // namespace parlor::liquidsort
