/*
 * Runs the board: it builds platforms, rods and pieces from the model, turns taps into lifts and
 * moves, and plays the results. The widget reads the model but changes it through commands, then
 * animates from the command's result. InitInternal comes first, Prepare then fills the rod list,
 * and OnShow connects the taps to the rods in it. The selected rod index ties taps, hints and the
 * lifted run together, and has to be reset whenever the run is put back or moved.
 */
#include "Game/Minigames/ColumnSortExt/Views/ColumnSortExtGameWidget.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Core/Analytics/BoardTouchRecord.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Minigames/ColumnSort/Layout/ColumnSortLayoutConfig.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortBackgroundManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortFrameManager.h"
#include "Game/Minigames/ColumnSort/Views/RodItemViewBase.h"
#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtRules.h"
#include "Game/Minigames/ColumnSortExt/CompleteColumnSortExtLevelCommand.h"
#include "Game/Minigames/ColumnSortExt/Managers/ColumnSortExtGameManager.h"
#include "Game/Minigames/ColumnSortExt/OpenRodCoverCommand.h"
#include "Game/Minigames/ColumnSortExt/RodItemConfig.h"
#include "Game/Minigames/ColumnSortExt/Tutorial/ColumnSortExtGameTutorialWidget.h"
#include "Game/Minigames/ColumnSortExt/Tutorial/ColumnSortExtTutorialWidget.h"
#include "Game/Minigames/ColumnSortExt/WinColumnSortLevelCommand.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodItemSpritesLoader.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Utilities/AnimationFrameUtils.h"
#include "Utilities/Vector3Int.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace parlor::columnsortext {

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Slots are stored bottom first, so the walk runs backwards past the empty upper slots to the
// topmost piece. An empty rod and a hidden top piece both give null. The result points into the
// rod's own items, so it must not be kept across a change of the rod.
const RodItemConfigReference* TopKind(const RodModel& rod) {
    for (auto it = rod.Items.rbegin(); it != rod.Items.rend(); ++it)
        if (!it->IsEmpty()) return it->IsHidden ? nullptr : &it->Config;
    return nullptr;
}

}  // namespace

void ColumnSortExtGameWidget::InitInternal() {
    ContextBase& context = *Context;
    _modelContainer = context.TryGetService<ColumnSortExtModelContainer>();
    _prefabFactory = context.TryGetService<IPrefabFactoryService>();
    _configs = context.TryGetService<ConfigService>();
    _gameManager = context.TryGetService<ColumnSortExtGameManager>();
    _tutorialWidget = context.TryGetService<ColumnSortExtTutorialWidget>();
    _analyticsService = context.TryGetService<IAnalyticsService>();
    _cameraManager = context.TryGetService<CameraManager>();
    _layoutConfig = context.TryGetService<columnsort::ColumnSortLayoutConfig>();
    _background = context.TryGetService<columnsort::ColumnSortBackgroundManager>();
    _frame = context.TryGetService<columnsort::ColumnSortFrameManager>();
    // Clearing the lists and the selection lets a repeated init start without the widgets,
    // connections and lifted rod of an earlier board.
    _platformWidgets.clear();
    _rodWidgets.clear();
    _kindSprites.clear();
    _clicks.clear();
    _clicksBound = false;
    _selectedRod = NoSelectedRod;

    // The placement widget gets this board before the tutorial widget receives it, so it can
    // answer from the start.
    if (ColumnSortExtGameTutorialWidget* placement = _gameTutorialWidget.Get()) placement->Setup(this);
    if (_tutorialWidget) {
        _tutorialWidget->InitAbstract(context);
        _tutorialWidget->Setup(this, _modelContainer, _gameTutorialWidget.Get());
    }
}

engine::Task<void> ColumnSortExtGameWidget::Prepare() {
    co_await GameWidgetBase::Prepare();
    if (!_prefabFactory || !_modelContainer) co_return;
    // The widget can be destroyed while a co_await is pending. This reference then reads as null,
    // and no member may be touched after that, hence the test after the waits below.
    engine::Ref<ColumnSortExtGameWidget> self = this;
    // The model may change once taps arrive; the board is built as the level starts.
    const std::vector<RodModel> rods = _modelContainer->Rods;
    const int count = static_cast<int>(rods.size());
    // The layout is picked by rod count and layout id; without a layout config it is generated
    // from the count alone.
    columnsort::PlatformLayoutConfig layout = _layoutConfig ? _layoutConfig->GetLayout(count, _modelContainer->Config.LayoutId)
                                                            : columnsort::PlatformLayoutConfig::Generate(count);
    layout = columnsort::ColumnSortLayoutConfig::EnsureFits(std::move(layout), count);
    if (_cameraManager) _cameraManager->Prepare(layout._cameraSize);
    if (_background) _background->Prepare();
    if (_frame) _frame->Prepare();
    // Select looks up hint sprites without waiting for them, so they are loaded before OnShow lets
    // taps in.
    co_await LoadKindSprites();
    if (!self) co_return;

    engine::GameObject* parent = _rodsParent.Get() ? _rodsParent.Get() : &GetGameObject();
    std::vector<engine::Task<RodWidget*>> made;
    int rodIndex = 0;
    for (const columnsort::PlatformConfig& config : layout._platforms) {
        const int onPlatform = config.count;
        // Platforms are made one after another because the rods need their positions and use them
        // as parents. The rod tasks are only collected here and awaited together after the loop.
        PlatformWidget* platform = co_await _prefabFactory->InstantiateSetupAsync<PlatformWidget>(
            _platformPrefab, {config.position.x, config.position.y, 0}, parent, [onPlatform](PlatformWidget& p) { p.Setup(onPlatform); });
        if (!self) co_return;
        // The rod index does not advance for a missing platform, so the next platform takes the
        // rods that it would have held.
        if (!platform) continue;
        _platformWidgets.emplace_back(platform);
        // The rod width is the distance between two neighbouring places: x = 0.5 and x = 1.7 give
        // 1.2.
        const float width = platform->GetPositionForItem(1).x - platform->GetPositionForItem(0).x;
        // The rod index runs on across platforms and stops at the rod count: with 5 rods and two
        // platforms of 3, the second one gets rods 3 and 4.
        for (int k = 0; k < onPlatform && rodIndex < count; ++k, ++rodIndex)
            made.push_back(RodWidget::InstantiateSetupAsync(_rodPrefab, *_prefabFactory, platform->GetPositionForItem(k),
                                                            &platform->GetGameObject(), rodIndex, rods[static_cast<std::size_t>(rodIndex)],
                                                            width));
    }
    std::vector<RodWidget*> madeRods = co_await engine::WhenAll(std::move(made));
    if (!self) co_return;
    // Missing rods sort to the front as -1 and are skipped below, so the kept widgets end up in
    // index order.
    std::sort(madeRods.begin(), madeRods.end(), [](RodWidget* a, RodWidget* b) { return (a ? a->Index() : -1) < (b ? b->Index() : -1); });
    int tallest = 0;
    for (RodWidget* rod : madeRods) {
        if (!rod || !rod->View()) continue;
        _rodWidgets.emplace_back(rod);
        rod->GetTransform().SetLocalRotation(0);
        tallest = std::max(tallest, rod->Capacity());
        // A rod's platform is found by comparing parent objects, as the platform it was made for
        // is not stored with it.
        for (auto& platform : _platformWidgets)
            if (platform && &platform->GetGameObject() == rod->GetGameObject().Parent() && platform->View())
                platform->View()->AddRod(*rod->View());
    }

    // The pieces fill the rods row by row from the bottom.
    for (int row = 0; row < tallest; ++row) {
        // The pause comes between rows only: 4 rows take 3 pauses.
        if (row > 0) co_await engine::Delay(RowDelay);
        if (!self) co_return;
        std::vector<engine::Task<bool>> pieces;
        // The rod's own index selects its model, because the widget list is shorter than the model
        // when a rod could not be made.
        for (auto& ref : _rodWidgets)
            if (RodWidget* rod = ref.Get()) pieces.push_back(rod->CreateItemsAtIndex(rods[static_cast<std::size_t>(rod->Index())], row));
        co_await engine::WhenAll(std::move(pieces));
        if (!self) co_return;
        // Shadows are set up once, as soon as the bottom row exists, and not again for later rows.
        if (row == 0)
            for (auto& ref : _rodWidgets)
                if (RodWidget* rod = ref.Get(); rod && rod->View()) rod->View()->ConfigureShadow();
    }
}

engine::Task<void> ColumnSortExtGameWidget::LoadKindSprites() {
    if (!_modelContainer) co_return;
    // Each kind is gathered once. Hidden pieces count as well, since they can later be turned up
    // and lifted. The kinds of covers are left out, because a hint shows the kind of a lifted
    // piece.
    std::vector<RodItemConfigReference> kinds;
    for (const RodModel& rod : _modelContainer->Rods)
        for (const RodItemModel& item : rod.Items)
            if (!item.IsEmpty() && std::ranges::none_of(kinds, [&](const auto& k) { return k.SameKind(item.Config); }))
                kinds.push_back(item.Config);
    engine::Ref<ColumnSortExtGameWidget> self = this;
    for (const RodItemConfigReference& kind : kinds) {
        const RodItemConfig* config = RodItemSpritesLoader::Find(kind, _configs);
        // A kind without a config gets no entry; Select then enables the hint without setting its
        // sprites.
        if (!config) continue;
        columnsort::RodItemSprites sprites = co_await RodItemSpritesLoader::LoadAsync(*config);
        if (!self) co_return;
        _kindSprites[kind.Uuid().ToString()] = std::move(sprites);
    }
}

void ColumnSortExtGameWidget::OnShow() {
    // Taps reach the board once the level has started.
    _clicks.clear();
    // The connections cover the rods present now, so Prepare must have filled the list before this
    // runs.
    for (auto& ref : _rodWidgets)
        if (RodWidget* rod = ref.Get()) _clicks.push_back(rod->OnClicked().Connect([this](RodWidget& tapped) { OnRodClicked(tapped); }));
    _clicksBound = true;
}

// Compares the widget's own index instead of using the list position, since the list can have
// gaps. The result may be null, and callers have to test it.
RodWidget* ColumnSortExtGameWidget::GetRodWidget(int index) const {
    for (const auto& ref : _rodWidgets)
        if (RodWidget* rod = ref.Get(); rod && rod->Index() == index) return rod;
    return nullptr;
}

// The order of the tests decides what a tap means. With rod 2 lifted, a tap on rod 2 puts the run
// back, a tap on an allowed target moves it, and a tap on another rod puts it back and tries to
// lift there. With nothing lifted, the tap tries to lift the tapped rod.
void ColumnSortExtGameWidget::OnRodClicked(RodWidget& tapped) {
    if (!_modelContainer || !_modelContainer->CanPlay() || !CommandService) return;
    const int index = tapped.Index();
    // A tap the tutorial does not allow ends here, before it is counted, reported or able to
    // finish a step.
    if (_tutorialWidget && !_tutorialWidget->IsClickAllowed(Vector3Int{index, 0, 0})) return;
    // Putting a run back does not change this value, so a deselecting tap is tracked as rejected.
    GameElementTouched::Outcome outcome = GameElementTouched::Outcome::Rejected;
    bool finishStep = true;
    int runLength = 0;
    if (_selectedRod == NoSelectedRod) {
        const bool lifted = Select(index, runLength);
        ReportItemClick(index, runLength > 0, LevelClickType::Selection);
        outcome = lifted ? GameElementTouched::Outcome::Pending : GameElementTouched::Outcome::Rejected;
        // Only a first tap that lifts nothing keeps the tutorial step open; the other branches
        // finish it, even after a refused move.
        finishStep = lifted;
    } else if (_selectedRod == index) {
        Deselect();
        ReportItemClick(index, true, LevelClickType::Deselection);
    } else if (MoveRodItemCommandExtensions::GetMoveRodItemCommand(*CommandService, _selectedRod, index).CanExecute()) {
        ExecuteMove(_selectedRod, index);
        ReportItemClick(index, true, LevelClickType::Move);
        outcome = GameElementTouched::Outcome::Completed;
    } else {
        // A refused move puts the run back and tries the tapped rod instead.
        Deselect();
        const bool lifted = Select(index, runLength);
        ReportItemClick(index, runLength > 0, LevelClickType::Move);
        outcome = lifted ? GameElementTouched::Outcome::Pending : GameElementTouched::Outcome::Rejected;
    }
    TrackTouch(index, outcome);
    if (finishStep && _tutorialWidget) _tutorialWidget->FinishStep();
}

// Needs the model container and the command service, which OnRodClicked tests beforehand. On false
// the selection is unchanged and no view has moved.
bool ColumnSortExtGameWidget::Select(int index, int& runLength) {
    runLength = 0;
    const char* reason = nullptr;
    if (index < 0 || index >= static_cast<int>(_modelContainer->Rods.size()) ||
        !ColumnSortExtRules::CanLift(_modelContainer->Rods[static_cast<std::size_t>(index)], runLength, reason))
        return false;
    _selectedRod = index;
    RodWidget* rod = GetRodWidget(index);
    if (rod && rod->View()) rod->View()->MoveItems(runLength, true);
    const RodItemConfigReference* kind = TopKind(_modelContainer->Rods[static_cast<std::size_t>(index)]);
    const auto sprites = kind ? _kindSprites.find(kind->Uuid().ToString()) : _kindSprites.end();
    for (auto& ref : _rodWidgets) {
        RodWidget* other = ref.Get();
        if (!other || other->Index() == index || !other->View()) continue;
        // Hints appear just on the rods that the move command would accept from the lifted one.
        if (!MoveRodItemCommandExtensions::GetMoveRodItemCommand(*CommandService, index, other->Index()).CanExecute()) continue;
        if (sprites != _kindSprites.end()) other->View()->ConfigureHintItem(sprites->second);
        other->View()->EnableHintItem(true);
    }
    return true;
}

// The length of the lifted run is not stored, so CanLift computes it again from the model. This
// gives the same run only while the rod is unchanged since Select, which is why ExecuteMove resets
// the selection instead of calling this.
void ColumnSortExtGameWidget::Deselect() {
    const int index = _selectedRod;
    _selectedRod = NoSelectedRod;
    HideHints();
    int runLength = 0;
    const char* reason = nullptr;
    RodWidget* rod = GetRodWidget(index);
    if (rod && rod->View() && ColumnSortExtRules::CanLift(_modelContainer->Rods[static_cast<std::size_t>(index)], runLength, reason))
        rod->View()->MoveItems(runLength, false);
}

void ColumnSortExtGameWidget::HideHints() {
    for (auto& ref : _rodWidgets)
        if (RodWidget* rod = ref.Get(); rod && rod->View()) rod->View()->EnableHintItem(false);
}

void ColumnSortExtGameWidget::ExecuteMove(int from, int to) {
    // Selection and hints are reset before the command runs, so whatever reacts to the move finds
    // no rod lifted.
    _selectedRod = NoSelectedRod;
    HideHints();
    auto& move = MoveRodItemCommandExtensions::GetMoveRodItemCommand(*CommandService, from, to);
    // The callback holds this reference and not a bare pointer, so a result that arrives after the
    // board is gone is dropped.
    engine::Ref<ColumnSortExtGameWidget> self = this;
    move.Execute([self](const MoveRodItemCommand::Result& result, const CommandContext& context) {
        if (ColumnSortExtGameWidget* board = self.Get()) board->PlayMove(result, context).Forget();
    });
}

// Both arguments are taken by value: the coroutine goes on after the callback has returned, when
// references to the callback's arguments could dangle.
engine::Task<void> ColumnSortExtGameWidget::PlayMove(MoveRodItemCommand::Result result, CommandContext context) {
    engine::Ref<ColumnSortExtGameWidget> self = this;
    const engine::CancellationToken token = GetGameObject().GetCancellationTokenOnDestroy();
    if (_analyticsService) _analyticsService->LevelMoveDone(result.Params.SourceRodIndex, result.Params.TargetRodIndex);
    // The flights are started here but not awaited; the returned seconds are used only if the move
    // wins.
    const float settled = AnimateMove(result);
    bool won = false;
    // The results of the commands run within the move tell what else it caused: each opened cover
    // lifts a veil, and a win result anywhere among them ends the level.
    for (const auto& child : context.DescendentResults) {
        if (const auto* opened = dynamic_cast<const OpenRodCoverCommand::Result*>(child.get()))
            if (RodWidget* rod = GetRodWidget(opened->Params.RodIndex); rod && rod->View()) rod->View()->EnableVeil(false, true);
        won = won || dynamic_cast<const WinColumnSortLevelCommand::Result*>(child.get()) != nullptr;
    }
    if (!won) co_return;
    // The level ends at once, so a player who leaves during the last flight keeps the win.
    if (CommandService) ExecuteIfAllowedNow(CompleteColumnSortExtLevelCommandExtensions::GetCompleteColumnSortExtLevelCommand(*CommandService));
    // The win is triggered after the last animation has settled plus a fixed number of frames,
    // while the level itself was completed above.
    co_await engine::Delay(settled + AnimationFrameUtils::FramesToSeconds(WinDelayFrames), false, token);
    if (self && _gameManager) _gameManager->TriggerWin();
}

// Returns the seconds until both rods are at rest, or 0 when a view is missing or nothing moved.
// It works from the status of the result, not from the model, which already holds the state after
// the move.
float ColumnSortExtGameWidget::AnimateMove(const MoveRodItemCommand::Result& result) {
    RodWidget* from = GetRodWidget(result.Params.SourceRodIndex);
    RodWidget* to = GetRodWidget(result.Params.TargetRodIndex);
    columnsort::RodView* source = from ? from->View() : nullptr;
    columnsort::RodView* target = to ? to->View() : nullptr;
    const auto& status = result.Status;
    if (!source || !target || status.MoveRodElementAmount <= 0) return 0;
    float first = 0, last = 0;
    const engine::Vector3 sourceFlyPoint = source->FlyToPoint();
    for (int i = 0; i < status.MoveRodElementAmount; ++i) {
        columnsort::RodItemViewBase* piece = nullptr;
        if (!source->TryRemoveTopItem(piece)) break;
        // Only the last piece of the run can complete the rod: with 3 pieces that is i = 2.
        const bool completes = status.IsTargetRodCompleted && i == status.MoveRodElementAmount - 1;
        const float duration = target->AddTopItem(*piece, i, sourceFlyPoint, completes);
        if (i == 0) first = duration;
        last = duration;
    }
    target->ChainReaction(status.IsTargetRodCompleted, status.MoveRodElementAmount, first, last);
    // The completion is given a time two frames, about 0.033 s, short of the last flight.
    const float completion = status.IsTargetRodCompleted ? target->AnimateCompleted(last - 2 * Frame) : 0;
    // Pieces that stay behind are still raised from the lift and are lowered alongside the
    // flights, so the longer of the two counts: a flight of 0.5 with a completion of 0.3 and a
    // lowering of 0.2 gives 0.8.
    const float lowering = status.AmountRemainingAtSource() > 0 ? source->MoveItems(status.AmountRemainingAtSource(), false) : 0;
    return std::max(last + completion, lowering);
}

void ColumnSortExtGameWidget::ReportItemClick(int index, bool moved, LevelClickType type) {
    if (!_analyticsService || !_modelContainer || index < 0 || index >= static_cast<int>(_modelContainer->Rods.size())) return;
    const RodModel& rod = _modelContainer->Rods[static_cast<std::size_t>(index)];
    // Putting a run back is never reported as a tap on an empty or solved rod, whatever the rod's
    // state.
    const bool emptyOrSolved = type != LevelClickType::Deselection && (rod.IsEmpty() || rod.IsCompleted);
    _analyticsService->LevelColumnSortItemClick(index, moved, !rod.IsCovered(), emptyOrSolved, type);
}

void ColumnSortExtGameWidget::TrackTouch(int index, GameElementTouched::Outcome outcome) {
    // Counted before the service is tested, so the number follows the touches and not the records
    // sent.
    ++_touchNumber;
    if (!_analyticsService) return;
    // Without level data the record is still sent, with an empty level id.
    const IMiniGameLevelData* level = _modelContainer ? _modelContainer->LevelDataInterface() : nullptr;
    // Reported as column sort, as every analytics record of this game.
    _analyticsService->TrackEvent(BoardTouchRecord::Build(GetGameObject().GetEngine(), _touchNumber, outcome,
                                                          level ? level->LevelGuid().ToString('D') : std::string(),
                                                          MiniGameType::ColumnSort, {index, 0}));
}

}  // namespace parlor::columnsortext
