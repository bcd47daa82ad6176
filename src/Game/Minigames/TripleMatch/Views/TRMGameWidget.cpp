/*
 * Runs a triple-match level by joining the camera, field, tray, clock, hints and tutorial. Set-up
 * sizes the camera first, because the tray is fitted to the width it shows, and starts a
 * background task that frames the pile once it has fallen. During play a tap only executes a
 * command; the command's result then takes the item off the field, flies it to the tray and
 * afterwards settles a win or a loss. The slow steps are coroutines that may outlive the call that
 * began them, so they carry a cancellation token, references or copies across their waits.
 */
#include "Game/Minigames/TripleMatch/Views/TRMGameWidget.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Game/Core/Camera/GameCameraConfig.h"
#include "Game/Minigames/TripleMatch/Commands/TRMAddItemToObjectives.h"
#include "Game/Minigames/TripleMatch/Commands/TRMLoseLevelCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMRemoveItemFromObjectives.h"
#include "Game/Minigames/TripleMatch/Commands/TRMResetTrayItemsCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimerFinishedCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMWinLevelCommand.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Managers/TRMCameraManager.h"
#include "Game/Minigames/TripleMatch/Managers/TRMGameManager.h"
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "Game/Minigames/TripleMatch/Tutorial/TRMTutorialWidget.h"
#include "Game/Minigames/TripleMatch/Views/ITRMHintWidget.h"
#include "Game/Minigames/TripleMatch/Views/ITRMTimerWidget.h"
#include "Game/Minigames/TripleMatch/Views/ITRMTutorialWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemsWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWallsWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMLevelObjectivesWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMMagnetResultHandler.h"
#include "Game/Minigames/TripleMatch/Views/TRMPileFit.h"
#include "Game/Minigames/TripleMatch/Views/TRMTouchWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayItemContainerWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayWidget.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace parlor::triplematch {

namespace {

template <class T>
void InitSubWidget(T* widget, ContextBase& context) {
    // The sub-widgets are held by interfaces that need not derive from the view class, hence the
    // cast across. A null widget, or one that is not a view, is left alone.
    if (auto* view = dynamic_cast<VTView<void>*>(widget)) view->InitAbstract(context);
}

}  // namespace

float TRMGameWidget::FitCameraSize(float current, float configured, float fieldWidth, float aspect, float marginSides, float minCameraSize) {
    // The world width shown per unit of orthographic size, less the margins on both sides. With an
    // aspect of 0.5625 and margins of 0.05 it is 0.5625 * 0.9 * 2 = 1.0125, so a field 6 wide
    // needs a size of about 5.93.
    const float usable = aspect * (1 - 2 * marginSides) * 2;
    // Margins that take up the whole width leave nothing to divide by, so the configured size
    // stands in.
    const float needed = usable > 0 ? fieldWidth / usable : configured;
    const float target = std::max({configured, needed, minCameraSize});
    // The size only ever grows: a camera already larger than the target keeps its size.
    return current < target ? target : current;
}

void TRMGameWidget::InitInternal() {
    ContextBase& context = *Context;
    _modelContainer = context.TryGetService<TRMModelContainer>();
    _gameManager = context.TryGetService<TRMGameManager>();
    _cameraManager = context.TryGetService<TRMCameraManager>();
    _hapticsService = context.TryGetService<IHapticsService>();
    _tutorialWidget = context.TryGetService<TRMTutorialWidget>();
    _fieldCamera = context.TryGetService<TRMFieldCamera>();
    const TRMConfig* config = context.TryGetService<TRMConfig>();
    // The context may not carry the configuration; the config service is the second source. If
    // both fail, the camera and tray keep the sizes they have.
    if (!config)
        if (auto* configs = context.TryGetService<ConfigService>()) config = configs->GetConfigSingleton<TRMConfig>();
    // Has to come before FitTray, which reads the size and aspect this call writes to the field
    // camera.
    if (config) AdjustCameraOrthoSize(*config);
    // Returns at its first wait, so the rest of the set-up goes on while the task watches for the
    // pile to be released.
    FramePileAsync().Forget();

    if (TRMTouchWidget* touch = _touchWidget.Get()) {
        auto* containers = context.TryGetService<IModelContainerService>();
        touch->Setup(this, _sfxWidget.Get(), containers ? containers->GetContainer<TRMModelContainer>() : nullptr);
    }
    if (TRMTrayWidget* tray = _trayWidget.Get()) {
        // The tray's lengths are scaled before the tray is initialised, so its set-up already
        // works with the fitted spacing.
        if (config) FitTray(*tray, *config);
        tray->InitAbstract(context);
        tray->Setup(_sfxWidget.Get());
    }
    if (_gameTimerWidget) {
        InitSubWidget(_gameTimerWidget.Get(), context);
        _gameTimerWidget->Setup(_modelContainer);
    }
    if (TRMLevelObjectivesWidget* objectives = _levelObjectivesWidget.Get()) {
        objectives->InitAbstract(context);
        objectives->Setup(_modelContainer);
    }
    if (_gameTutorialWidget) _gameTutorialWidget->Setup(this);
    if (_tutorialWidget) {
        _tutorialWidget->InitAbstract(context);
        _tutorialWidget->Setup(this, _modelContainer, _gameTutorialWidget.Get());
    }
    // Asked after the tutorial widget has been set up with the level's model; having no such
    // widget counts as not being a tutorial.
    if (_cameraManager) _cameraManager->ConfigureAsTutorial(_tutorialWidget && _tutorialWidget->IsTutorialLevel());
    if (_hintWidget) {
        InitSubWidget(_hintWidget.Get(), context);
        _hintWidget->Setup(_modelContainer, _gameFieldWidget.Get(), _trayWidget.Get());
    }
}

void TRMGameWidget::AdjustCameraOrthoSize(const TRMConfig& config) {
    engine::Camera* camera = _cameraManager ? _cameraManager->Camera() : nullptr;
    if (!camera) return;
    const engine::Vector2 screen = camera->ScreenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 9.0f / 16.0f;
    const GameCameraConfig* cameraConfig = config.CameraConfig();
    // Without a camera configuration the minimum is -1, which cannot win the maximum in
    // FitCameraSize and so has no effect.
    const float minimum = cameraConfig ? cameraConfig->MinCameraSize : -1;
    const float current = camera->OrthographicSize();
    const float target = FitCameraSize(current, config.OrthoSize(), config.GenerateSpawnRect().second, aspect, config.MarginSides(), minimum);
    // The screen the pile is framed on once it rests; the tray already clears the booster row.
    _pileScreen.aspect = aspect;
    if (auto* insets = Context->TryGetService<SafeAreaService>()) {
        // The upper offset is negated to store the inset as a distance from the top edge: an
        // offset of -90 becomes an inset of 90.
        _pileScreen.topInset = -insets->OffsetMax().y;
        _pileScreen.bottomInset = insets->OffsetMin().y;
    }
    // Worked out after the insets are filled in, because it depends on them, and kept so that
    // FramePile fits the pile against the same tray position.
    _trayBottomOffset = TRMPileFit::TrayOffsetFor(_pileScreen, config.TrayBottomOffset());
    if (TRMTrayWidget* tray = _trayWidget.Get()) tray->bottomOffset = _trayBottomOffset;
    if (target > current) {
        camera->SetOrthographicSize(target);
        // The highlight camera takes the same size, so highlighted items stay aligned with the
        // field behind them.
        if (engine::Camera* highlight = _cameraManager->HighlightCamera()) highlight->SetOrthographicSize(target);
    }
    // The tray and the taps see the field through the same camera.
    if (_fieldCamera) {
        // Copied even when the size did not change, since the field camera may still hold other
        // values.
        _fieldCamera->orthographicSize = camera->OrthographicSize();
        _fieldCamera->aspect = aspect;
    }
}

engine::Task<void> TRMGameWidget::FramePileAsync() {
    const engine::CancellationToken token = GetGameObject().GetCancellationTokenOnDestroy();
    engine::Ref<TRMGameWidget> self(this);
    // The pile is held where the level puts it until the level shows it, then falls; it is
    // framed where it comes to rest.
    std::function<bool()> spawned = [self] {
        const TRMGameFieldItemsWidget* items = self ? self->PileItems() : nullptr;
        if (!self) return true;
        if (!items) return false;
        for (const TRMGameFieldItemWidget* item : items->GameItems())
            if (!item->IsKinematic()) return true;
        return false;
    };
    bool cancelled = false;
    try {
        auto appear = engine::WaitUntil(spawned, token);
        co_await appear;
        // The count before any item is taken; PlayerHasTaken compares against it for the rest of
        // the framing.
        if (const TRMGameFieldItemsWidget* items = PileItems()) _spawnedItems = items->GameItems().size();
        auto fall = engine::Delay(PileFallSeconds, false, token);
        co_await fall;
    } catch (const engine::OperationCanceledException&) {
        cancelled = true;
    }
    // Framed once most of the pile rests, and again when the last of it has stopped rolling.
    for (const double settle : {PileSettleSeconds, PileLastSettleSeconds}) {
        // The reference is tested before PlayerHasTaken reads any member, as the widget may have
        // ended during the wait.
        if (cancelled || !self || PlayerHasTaken()) co_return;
        // The settle time is an upper limit. AreAllItemsSettled answers true from the deadline on,
        // so one item that keeps rolling cannot hold the framing back for ever.
        const double deadline = GetEngine().GetTime().TimeSinceStart() + settle;
        std::function<bool()> rest = [self, deadline] {
            const TRMGameFieldItemsWidget* items = self ? self->PileItems() : nullptr;
            // The speed is squared because the heap compares squared velocities, which spares a
            // root per item.
            return !items || items->AreAllItemsSettled(PileRestSpeed * PileRestSpeed, deadline);
        };
        try {
            auto wait = engine::WaitUntil(rest, token);
            co_await wait;
        } catch (const engine::OperationCanceledException&) {
            cancelled = true;
        }
        if (cancelled || !self) co_return;
        auto frame = FramePile(token);
        co_await frame;
    }
}

engine::Task<void> TRMGameWidget::FramePile(engine::CancellationToken token) {
    engine::Ref<TRMGameWidget> self(this);
    const TRMGameFieldItemsWidget* items = PileItems();
    if (!items || !_fieldCamera) co_return;
    TRMPileFit::Span pile;
    for (const TRMGameFieldItemWidget* item : items->GameItems())
        pile.Add(TRMFieldCamera::Dot(item->GetTransform().Position(), _fieldCamera->Up()), item->Model3D().size);
    // The starting size and lift are read back from the camera, so the second framing continues
    // from where the first one ended.
    const float fromSize = _fieldCamera->orthographicSize, fromLift = TRMFieldCamera::Dot(_fieldCamera->Centre(), _fieldCamera->Up());
    // The goals bar stands lower under a countdown.
    auto* containers = Context ? Context->TryGetService<IModelContainerService>() : nullptr;
    const std::shared_ptr<TRMModelContainer> level = containers ? containers->GetContainer<TRMModelContainer>() : nullptr;
    _pileScreen.hudBottom = level && level->IsTimeBasedLevel() ? TRMPileFit::GoalsBottomUnderTimer : TRMPileFit::GoalsBottom;
    const TRMPileFit fit = TRMPileFit::For(fromSize, pile, _pileScreen, _trayBottomOffset);
    // The view already fits, so there is no need to animate or to redraw the ground.
    if (std::abs(fit.size - fromSize) < 1e-4f && std::abs(fit.lift - fromLift) < 1e-4f) co_return;
    bool cancelled = false;
    for (int frame = 1; frame <= PileFrameFrames; ++frame) {
        // Halfway, t = 0.5 gives k = 0.5 * 1.5 = 0.75, so a size going from 10 to 12 is already at
        // 11.5. At the last frame t and k are both 1 and the fitted values are reached.
        const float t = static_cast<float>(frame) / PileFrameFrames, k = t * (2 - t);  // eases out
        ApplyFieldCamera(fromSize + (fit.size - fromSize) * k, fromLift + (fit.lift - fromLift) * k);
        // Nothing is left to draw after the last step, so it does not wait for another frame.
        if (frame == PileFrameFrames) break;
        try {
            auto next = engine::NextFrame(token);
            co_await next;
        } catch (const engine::OperationCanceledException&) {
            cancelled = true;
        }
        // Checked after every frame: the first item taken stops the move where it stands, without
        // jumping to the end or going back.
        if (cancelled || !self || PlayerHasTaken()) co_return;
    }
}

// Once the player takes items the camera stays: it never moves under their taps.
bool TRMGameWidget::PlayerHasTaken() const {
    const TRMGameFieldItemsWidget* items = PileItems();
    // A missing heap counts as taken, so framing stops when there is no pile to frame.
    return !items || items->GameItems().size() != _spawnedItems;
}

TRMGameFieldItemsWidget* TRMGameWidget::PileItems() const {
    const TRMGameFieldWidget* field = _gameFieldWidget.Get();
    return field ? field->ItemsWidget() : nullptr;
}

// Moves all that depends on the view in one step. The lift is measured from the position that
// looks at the origin, not added to the current one, so repeated calls do not drift.
void TRMGameWidget::ApplyFieldCamera(float size, float lift) {
    if (engine::Camera* camera = _cameraManager ? _cameraManager->Camera() : nullptr) camera->SetOrthographicSize(size);
    if (engine::Camera* highlight = _cameraManager ? _cameraManager->HighlightCamera() : nullptr) highlight->SetOrthographicSize(size);
    if (!_fieldCamera) return;
    _fieldCamera->orthographicSize = size;
    _fieldCamera->position = TRMFieldCamera::LookingAtOrigin(_fieldCamera->tilt, size, _fieldCamera->aspect).position + _fieldCamera->Up() * lift;
    // The tray and the ground are placed through the field camera, so both are renewed after its
    // size and position are final; otherwise they would lag behind the view.
    if (TRMTrayWidget* tray = _trayWidget.Get()) tray->PositionAtCamera();
    if (TRMGameFieldWidget* field = _gameFieldWidget.Get())
        if (TRMGameFieldWallsWidget* walls = field->WallsWidget()) walls->RedrawFloor();
}

float TRMGameWidget::TraySlotSpacing(float cameraWidth, float marginSides, int slots, float designed) {
    if (slots <= 0) return designed;
    // The designed spacing is only ever reduced. A width of 5.6 with margins of 0.05 leaves 5.04,
    // or 0.72 for each of 7 slots, so a designed 0.8 becomes 0.72.
    return std::min(designed, cameraWidth * (1 - 2 * marginSides) / static_cast<float>(slots));
}

void TRMGameWidget::FitTray(TRMTrayWidget& tray, const TRMConfig& config) {
    if (!_fieldCamera) return;
    const float width = 2 * _fieldCamera->orthographicSize * _fieldCamera->aspect;
    // Taken from a fresh Tuning, so the reference stays the designed spacing whatever the tray's
    // own tuning holds.
    const float designed = TRMTrayWidget::Tuning{}.slotSpacing;
    const float spacing = TraySlotSpacing(width, config.MarginSides(), config.TraySlotCount(), designed);
    // The platforms are drawn for the designed spacing; the whole row shrinks with it.
    const float scale = spacing / designed;
    TRMTrayWidget::Tuning& t = tray.tuning;
    t.slotSpacing = spacing;
    // These lengths are multiplied in place, so they must still hold their unscaled values when
    // this runs. Only distances are listed; they shrink with the slots so that jumps and offsets
    // keep their proportions.
    for (float* length : {&t.trayItemOffset, &t.trayItemShiftOz, &t.phase2ZOvershoot, &t.matchJumpY, &t.matchCenterJumpBonus,
                          &t.matchPreMergeOffset, &t.shiftBounceZ})
        *length *= scale;
    tray.GetTransform().SetLocalScale({scale, scale, scale});
}

void TRMGameWidget::InitializeResultHandlers(CommandResultDispatcher& dispatcher) {
    dispatcher.Register<TRMTimerFinishedCommand::Result>(
        [this](const TRMTimerFinishedCommand::Result&, const CommandContext&) { ProceedLose(MiniGameFailReason::OutOfTime); });
    // The clock handles this same result by releasing its loss hold; here the tray is emptied and
    // the clock is resumed afterwards.
    dispatcher.Register<TRMResetTrayItemsCommand::Result>(
        [this](const TRMResetTrayItemsCommand::Result&, const CommandContext&) { ProceedPlayOnClear().Forget(); });
    dispatcher.Register<TRMAddItemToObjectives::Result>([this](const TRMAddItemToObjectives::Result& result, const CommandContext&) {
        if (TRMLevelObjectivesWidget* objectives = _levelObjectivesWidget.Get())
            objectives->OnObjectiveUpdated(result.Status.AffectedObjective.get(), false);
    });
    dispatcher.Register<TRMCollectItemCommand::Result>(
        [this](const TRMCollectItemCommand::Result& result, const CommandContext& context) { OnItemCollected(result, context); });
    dispatcher.Register<TRMShuffleBoosterCommand::Result>(
        [this](const TRMShuffleBoosterCommand::Result& result, const CommandContext&) { ApplyShuffleAsync(result).Forget(); });
    // The handler receives the widgets as they resolve at this moment, so the field, tray and
    // objectives references must be set before the handlers are registered.
    dispatcher.Register(std::make_shared<TRMMagnetResultHandler>(_gameFieldWidget.Get(), _trayWidget.Get(), _levelObjectivesWidget.Get(),
                                                                 _gameManager, MenuPresenter));
}

void TRMGameWidget::OnShow() {
    // The base shows the view first; only then do the clock, the taps and the idle watch for hints
    // begin.
    GameWidgetBase::OnShow();
    if (_gameTimerWidget) _gameTimerWidget->StartLevel();
    if (TRMTouchWidget* touch = _touchWidget.Get()) touch->Activate();
    if (_hintWidget) _hintWidget->StartIdleWatch();
}

// Changes no view itself: a successful command comes back as a result, and OnItemCollected does
// the visible part.
void TRMGameWidget::TryCollectItem(ITRMFieldItem& item) {
    TRMTrayWidget* tray = _trayWidget.Get();
    if (!CommandService || !tray) return;
    auto& collect = TRMCollectItemCommandExtensions::GetTRMCollectItemCommand(*CommandService, item.ItemModel());
    // The tray's slots are the visual truth: a seventh container still flying keeps the eighth out.
    if (collect.CanExecute() && tray->HasVisualCapacity()) collect.Execute();
}

void TRMGameWidget::OnItemCollected(const TRMCollectItemCommand::Result& result, const CommandContext& context) {
    TRMGameFieldWidget* field = _gameFieldWidget.Get();
    TRMGameFieldItemWidget* widget = nullptr;
    if (!field || !field->TryGetWidgetByModel(result.Params.Item.get(), widget)) return;
    // Off the list that shuffles, hints and highlights walk.
    field->RemoveGameFieldItem(*widget);
    ProceedItemCollected(widget, result, context).Forget();
}

// The parameters are held by value or by reference object, because the coroutine goes on after the
// dispatcher has let go of the result and context it passed in.
engine::Task<void> TRMGameWidget::ProceedItemCollected(engine::Ref<TRMGameFieldItemWidget> widget, TRMCollectItemCommand::Result result,
                                                       CommandContext context) {
    const engine::CancellationToken token = GetGameObject().GetCancellationTokenOnDestroy();
    std::function<void()> onMatchJumpStarted;
    // A removal nested in the collect command means that the item counted towards an objective;
    // other items bring no haptic and no update of the bar.
    if (const auto* counted = context.FirstDescendentResult<TRMRemoveItemFromObjectives::Result>()) {
        if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::TRM_ObjectiveCollected);
        std::shared_ptr<TRMObjectiveModel> objective = counted->Status.AffectedObjective;
        engine::Ref<TRMLevelObjectivesWidget> objectives = _levelObjectivesWidget;
        if (counted->Status.IsObjectiveFinished) {
            // A finished objective is not shown until the match jump starts, so the goal closes
            // together with the merge. An unfinished one updates immediately.
            onMatchJumpStarted = [objectives, objective] {
                if (TRMLevelObjectivesWidget* bar = objectives.Get()) bar->OnObjectiveUpdated(objective.get(), true);
            };
        } else if (TRMLevelObjectivesWidget* bar = objectives.Get()) {
            bar->OnObjectiveUpdated(objective.get(), false);
        }
    }
    TRMTrayWidget* tray = _trayWidget.Get();
    TRMGameFieldItemWidget* item = widget.Get();
    if (tray && item) {
        std::vector<std::shared_ptr<GameItemModel>> merged = result.MergedModels;
        // Awaited so that the outcome below follows the flight and any merge. If the tray or the
        // item is gone the wait is skipped, but a win or loss is still carried out.
        co_await tray->CollectItem(*item, std::move(merged), std::move(onMatchJumpStarted));
    }
    if (context.FirstDescendentResult<TRMLoseLevelCommand::Result>()) ProceedLose(MiniGameFailReason::OutOfAttempts);
    if (context.FirstDescendentResult<TRMWinLevelCommand::Result>()) {
        // The length of the pause before the win depends on whether the level pays a reward; zero
        // frames triggers the win directly.
        const int frames = _gameManager && _gameManager->HasReward() ? _winDelayInFrames : _winTutorialDelayInFrames;
        if (frames > 0) co_await engine::DelayFrames(frames, token);
        if (_gameManager) _gameManager->TriggerWin();
    }
}

void TRMGameWidget::ProceedLose(MiniGameFailReason reason) {
    if (_gameManager) _gameManager->ProceedLose(reason).Forget();
}

engine::Task<void> TRMGameWidget::ProceedPlayOnClear() {
    const engine::CancellationToken token = GetGameObject().GetCancellationTokenOnDestroy();
    if (TRMTrayWidget* tray = _trayWidget.Get()) {
        // Held as a reference since the callback runs during the ejection, when the field may
        // already be gone.
        engine::Ref<TRMGameFieldWidget> field = _gameFieldWidget;
        co_await tray->PlayOnEject(token, [field](TRMTrayItemContainerWidget& container) {
            TRMGameFieldWidget* f = field.Get();
            auto* item = dynamic_cast<TRMGameFieldItemWidget*>(container.GameItemWidget());
            // The item is handed to the field before its holder is destroyed, so the order of
            // these two steps must stay.
            if (f && item) f->AddSingleToGameField(*item);
            // The item has left its holder for the field.
            container.GetEngine().Destroy(&container.GetGameObject());
        });
    }
    // Reached only after the ejection has completed, so no level time passes while the items fly
    // back.
    if (_gameTimerWidget) _gameTimerWidget->Resume();
}

engine::Task<void> TRMGameWidget::ApplyShuffleAsync(TRMShuffleBoosterCommand::Result result) {
    const engine::CancellationToken token = GetGameObject().GetCancellationTokenOnDestroy();
    BoosterConfig* booster = nullptr;
    if (auto* configs = Context ? Context->TryGetService<ConfigService>() : nullptr)
        configs->TryGetConfig(BoosterConfigConstants::Booster_Shuffle.Value(), booster);
    // Awaited, unlike the time freeze's effect, so the items start to move only after the
    // booster's opening has played.
    if (MenuPresenter && booster) co_await MenuPresenter->ApplyBooster(*booster, result, true);
    // Every wait is followed by this test before members are read again, as the widget may have
    // been destroyed meanwhile.
    if (token.IsCancellationRequested()) co_return;
    // Hints are held while the items are in motion, and resumed below only if the hint widget is
    // still active.
    if (_hintWidget) _hintWidget->Pause();
    if (TRMGameFieldWidget* field = _gameFieldWidget.Get()) co_await field->ApplyShuffleAsync(token);
    if (token.IsCancellationRequested()) co_return;
    if (_hintWidget && _hintWidget->IsActive()) _hintWidget->Unpause();
    if (MenuPresenter && booster) co_await MenuPresenter->FinishBooster(*booster, true);
}

}  // namespace parlor::triplematch
