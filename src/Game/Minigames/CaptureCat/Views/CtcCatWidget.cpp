/*
 * Runs one cat's figure from its idle loop on the board to its fall into a block. Setting
 * parameters places, sorts and skins the cat; after that the idle loop, the selection, the balloon
 * and the fall all play on track 0 of the same figure, so whichever takes over stops the idle loop
 * first. A capture moves the cat under the block's container, optionally flies it to a cell, then
 * drops it behind the block's masks. Waits end through cancellation tokens, and tweens are linked
 * to the object they move.
 */
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatFallSfxWidget.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/HapticsService/HapticEffect.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Utilities/Logging/ELog.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Collider2D.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/Renderer2D.h"

namespace parlor::capturecat {

namespace {

// Durations are authored in frames at 60 a second and converted to time, so 30 frames last half a
// second at any real frame rate.
constexpr float CatFrameSeconds = 1.0f / 60.0f;
// Effects take themselves away once their particles have faded.
constexpr float CatEffectLifetimeSeconds = 1.5f;

float CatSeconds(std::int32_t frames) { return static_cast<float>(frames) * CatFrameSeconds; }

// Where a capture lands inside its block, in the captured-cats container (one unit a cell about
// the centre of the block's bounds).
struct CtcCatLanding {
    // Half the block's width, used to tell whether the cat is beside the block.
    float HalfWidth = 0;
    float X = 0;
    // Heights of the centres of the lowest and highest cells in the landing column.
    float Floor = 0;
    float Ceil = 0;
};

// Turns a cell index into container coordinates by shifting from the bounds' lower left corner to
// a cell centre. For a block 3 wide and 2 high, a shift of 2 gives X = -1.5 + 2 + 0.5 = 1, and a
// floor of 0 gives Floor = -1 + 0.5 = -0.5. An index outside the cells throws from at().
CtcCatLanding CatLandingOf(const CtcBlockModel& block, std::int32_t cellIndex) {
    CtcCatLanding landing;
    // A capture naming no cell of its block is a fault of its sender.
    const std::int32_t column = block.Cells.at(static_cast<size_t>(cellIndex)).x;
    const auto [min, max] = CtcCellUtils::GetBounds(block.Cells);
    const float width = static_cast<float>(max.x - min.x + 1), height = static_cast<float>(max.y - min.y + 1);
    landing.HalfWidth = width / 2;
    landing.X = -width / 2 + static_cast<float>(block.ShiftForIndex(column)) + 0.5f;
    landing.Floor = -height / 2 + 0.5f + static_cast<float>(block.FloorForIndex(column));
    landing.Ceil = -height / 2 + 0.5f + static_cast<float>(block.CeilForIndex(column));
    return landing;
}

// Ends the wait for a tween when the token fires, killing the tween with it.
engine::Task<void> AwaitCatTween(engine::Tween tween, engine::CancellationToken ct) {
    engine::CancellationRegistration kill = ct.Register([tween]() mutable { tween.Kill(); });
    co_await tween.AwaitCompletion();
    // A killed tween also ends the wait, so without this check a cancelled move would look like a
    // finished one and the caller would carry on.
    ct.ThrowIfCancellationRequested();
}

}  // namespace

// Only packs the arguments; placing, sorting and skinning the cat happen in OnParamsChanged.
void CtcCatWidget::Setup(std::shared_ptr<CtcCatModel> model, bool startIdleAnimation, std::int32_t levelHeight) {
    auto param = std::make_shared<Param>();
    param->Model = std::move(model);
    param->StartIdleAnimation = startIdleAnimation;
    param->LevelHeight = levelHeight;
    SetParams(std::move(param));
}

void CtcCatWidget::Init(ContextBase& context) {
    if (CtcCatFallSfxWidget* sfx = _catSfxWidget.Get()) {
        sfx->InitAbstract(context);
        sfx->Setup();
    }
    // May be null; the fall checks for it before it plays a haptic.
    _hapticsService = context.TryGetService<IHapticsService>();
}

void CtcCatWidget::OnParamsChanged() {
    const auto model = Model();
    if (!model) return;
    try {
        // Replaces the previous shift, so setting a reused cat up again keeps its place.
        const float shift = static_cast<float>(LevelHeight() - model->Position.y);
        engine::Vector3 at = GetTransform().Position();
        // Takes back the old shift and applies the new one. On a board 8 high, a cat at row 2 goes
        // from z 0 to -6; set up again at row 3 it gets 6 - 5 and ends at -5, not at -11.
        at.z += _depthShift - shift;
        GetTransform().SetPosition(at);
        _depthShift = shift;
        ConfigureSortingOrder();
        // A script taps "cat n" by the cat's id (a balloon target).
        if (auto* id = GetGameObject().GetComponent<AutomatedInteractionId>()) id->SetRuntimeSubId(std::to_string(model->Id));
        // Stays in force when no entry names the colour; otherwise the first matching entry wins.
        std::string skin = DefaultSkin;
        for (const ColorToSkinName& entry : _colorIdToSkinName)
            if (entry.Color == model->Color) {
                skin = entry.SkinName;
                break;
            }
        if (engine::SkeletonAnimation* figure = Figure()) {
            engine::Skeleton& skeleton = figure->GetSkeleton();
            // A skin the skeleton does not have falls back to the default one, so a wrong name in
            // the table still leaves a visible cat.
            if (!skeleton.SetSkin(skin)) skeleton.SetSkin(DefaultSkin);
            // The slots are reset so that they show the attachments of the skin just set and not
            // those of the one before.
            skeleton.SetSlotsToSetupPose();
        }
        // A false flag does not stop a loop that is already running.
        if (Params()->StartIdleAnimation) StartIdleAnimation();
    } catch (const std::exception& e) {
        ELog::LogException(e);
    }
}

void CtcCatWidget::OnViewDestroyed() {
    // Stopped before the base class tears down, because the loop's coroutine uses this widget's
    // members.
    StopIdleLoop();
    VTWidget::OnViewDestroyed();
}

std::int32_t CtcCatWidget::SortingOrder() const {
    const engine::SkeletonAnimation* figure = Figure();
    return figure ? figure->OrderInLayer() : 0;
}

void CtcCatWidget::SetSortingOrder(std::int32_t order) {
    if (engine::SkeletonAnimation* figure = Figure()) figure->SetOrderInLayer(order);
}

void CtcCatWidget::ConfigureSortingOrder() {
    const auto model = Model();
    // On a board 8 high, a cat at column 3, row 2 gets 3 + 1000 + 6 * 100 = 1603. A row outweighs
    // up to 99 columns, so lower rows draw over higher ones.
    if (model) SetSortingOrder(GetSortingOrder(LevelHeight() - model->Position.y, model->Position.x));
}

const std::string& CtcCatWidget::SkinName() const {
    // The result is a reference, so the empty answer needs storage that outlives the call.
    static const std::string none;
    engine::SkeletonAnimation* figure = Figure();
    return figure && figure->IsValid() ? figure->GetSkeleton().SkinName() : none;
}

std::string CtcCatWidget::ColorName() const {
    const auto model = Model();
    return model ? std::string(CtcColorName(model->Color)) : std::string();
}

int CtcCatWidget::RandomRangeInclusive(int min, int max) {
    if (max <= min) return min;
    // Both sources exclude their upper bound, hence max + 1. An empty or single-value range has
    // returned already, without using a random number.
    return _random ? _random(min, max + 1) : engine::Random::Range(min, max + 1);
}

// Draws again until the index differs from the last one. After a restart the last index is -1, so
// the first draw is accepted. A source set through SetRandomSource must produce another index
// sooner or later for the loop to end.
std::int32_t CtcCatWidget::GetRandomIdleIndex() {
    const int count = static_cast<int>(_idleAnimations.size());
    if (count < 2) return 0;
    int index = _lastIdleAnimationIndex;
    while (index == _lastIdleAnimationIndex) index = RandomRangeInclusive(0, count - 1);
    return index;
}

// Restarts the loop if one is running, so two loops never compete for the figure. The task is not
// awaited; RunIdleLoop absorbs its own cancellation.
void CtcCatWidget::StartIdleAnimation() {
    StopIdleLoop();
    _idleLoopCts = std::make_unique<engine::CancellationTokenSource>();
    _lastIdleAnimationIndex = -1;
    RunIdleLoop(_idleLoopCts->Token()).Forget();
}

void CtcCatWidget::StopIdleLoop() {
    if (!_idleLoopCts) return;
    // Forgotten before the cancel, so a loop that ends at once finds no source of its own.
    std::unique_ptr<engine::CancellationTokenSource> source = std::move(_idleLoopCts);
    source->Cancel();
}

engine::Task<void> CtcCatWidget::WaitFrames(std::int32_t frames, engine::CancellationToken ct) {
    co_await engine::Delay(CatSeconds(frames), false, ct);
}

// Waits a random time, which puts cats started together out of step, then alternates one idle
// played to its end with the in-between animation for 5 to 30 frames by default. It runs until the
// token fires.
engine::Task<void> CtcCatWidget::RunIdleLoop(engine::CancellationToken ct) {
    // Must come before the index is drawn: GetRandomIdleIndex returns 0 for an empty list, and
    // that would read past its end.
    if (_idleAnimations.empty()) {
        ELog::LogError("Cat " + ColorName() + " has no idle animations configured. Idle loop disabled.");
        co_return;
    }
    try {
        co_await WaitFrames(RandomRangeInclusive(_initialDelayFramesMin, _initialDelayFramesMax), ct);
        while (!ct.IsCancellationRequested()) {
            const std::int32_t index = GetRandomIdleIndex();
            _lastIdleAnimationIndex = index;
            const std::string& idle = _idleAnimations[static_cast<size_t>(index)];
            engine::SkeletonAnimation* figure = Figure();
            std::shared_ptr<engine::TrackEntry> entry = figure ? figure->GetAnimationState().SetAnimation(0, idle, false) : nullptr;
            if (entry) {
                co_await WaitForAnimationCompleteAsync(entry, ct);
            } else {
                ELog::LogError("Failed to play idle animation '" + idle + "' on cat " + ColorName());
                co_await engine::NextFrame(ct);
            }
            // The figure is fetched again because it may have gone during the wait. The in-between
            // animation loops until the next idle replaces it.
            if ((figure = Figure())) figure->GetAnimationState().SetAnimation(0, _betweenIdlesAnimation, true);
            co_await WaitFrames(RandomRangeInclusive(_betweenIdlesDurationFramesMin, _betweenIdlesDurationFramesMax), ct);
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

// Completes on whichever comes first, the entry's end or the cancellation; the Try calls make the
// later one harmless. Cancellation surfaces as an exception at the co_await. The two connections
// are locals, so they last as long as the wait.
engine::Task<void> CtcCatWidget::WaitForAnimationCompleteAsync(std::shared_ptr<engine::TrackEntry> entry, engine::CancellationToken ct) {
    engine::TaskCompletionSource<void> done;
    engine::Connection completed = entry->Complete().Connect([done]() mutable { done.TrySetResult(); });
    engine::CancellationRegistration canceled = ct.Register([done]() mutable { done.TrySetCanceled(); });
    co_await done.GetTask();
}

void CtcCatWidget::StopAllAnimations() {
    // The loop goes first, or it would put a new animation on the track just cleared.
    StopIdleLoop();
    if (engine::SkeletonAnimation* figure = Figure(); figure && figure->IsValid()) figure->GetAnimationState().ClearTracks();
}

// Does not stop the idle loop itself, so a running loop would replace the box pose at its next
// step; stop it beforehand. A direction without an entry leaves the figure as it is.
void CtcCatWidget::StartBoxAnimation(CtcDirection boxDirection) {
    const auto index = static_cast<size_t>(boxDirection);
    engine::SkeletonAnimation* figure = Figure();
    if (!figure || index >= _boxAnimations.size()) return;
    figure->GetAnimationState().SetAnimation(0, _boxAnimations[index], true);
}

void CtcCatWidget::SetAnimationSpeed(float speed) {
    // Scales the animation state only. Idles finish sooner or later with it, while delays counted
    // in frames keep their length.
    if (engine::SkeletonAnimation* figure = Figure(); figure && figure->IsValid()) figure->GetAnimationState().timeScale = speed;
}

void CtcCatWidget::DoLocalMoveAnimation(engine::Vector3 targetPos, float duration) {
    // The earlier move is ended first, or two tweens would write the same position.
    _localMoveTween.Kill();
    _localMoveTween = engine::Tweens::MoveLocal(GetTransform(), targetPos, duration);
    _localMoveTween.SetLink(GetGameObject());
}

void CtcCatWidget::Enlarge(bool isSelected) {
    _scaleTween.Kill();
    // Starts from the current scale, so a cat released halfway through growing shrinks back
    // without a jump.
    _scaleTween = engine::Tweens::ScaleLocal(GetTransform(), isSelected ? _activeScale : _defaultScale, EnlargeSeconds);
    _scaleTween.SetLink(GetGameObject());
}

float CtcCatWidget::Scale() const { return GetTransform().LocalScale().x; }

void CtcCatWidget::StartSelection() {
    // Done before the figure is looked up, so a cat without one still becomes selectable.
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(true);
    StopIdleLoop();
    try {
        engine::SkeletonAnimation* figure = Figure();
        if (!figure) return;
        engine::AnimationState& state = figure->GetAnimationState();
        state.SetAnimation(0, _selectionStartedAnimation, false);
        // With 60 frames configured, the looping pose starts after 30 to 60 frames, so targets do
        // not all change over at the same moment.
        const int frames = RandomRangeInclusive(_selectionAnimationDurationInFrames / 2, _selectionAnimationDurationInFrames);
        state.AddAnimation(0, _selectionIdleAnimation, true, CatSeconds(frames));
    } catch (const std::exception& e) {
        ELog::LogException(e);
    }
}

void CtcCatWidget::StopSelection() {
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
    // Starts idling even if the cat was set up without it.
    StartIdleAnimation();
}

// The collider's enabled flag is the only record of the selection; there is no separate state to
// keep in step.
bool CtcCatWidget::IsSelectable() const {
    const engine::Collider2D* collider = _collider.Get();
    return collider && collider->Enabled();
}

void CtcCatWidget::PlayBalloonAnimation() {
    // A running loop would overwrite the lift on track 0.
    StopIdleLoop();
    try {
        if (engine::SkeletonAnimation* figure = Figure()) figure->GetAnimationState().SetAnimation(0, _selectionActionAnimation, false);
    } catch (const std::exception& e) {
        ELog::LogException(e);
    }
}

engine::GameObject* CtcCatWidget::Balloon() const { return _balloon ? &_balloon->GetGameObject() : nullptr; }

void CtcCatWidget::ShowBalloon(bool shown) {
    engine::Renderer2D* balloon = _balloon.Get();
    if (!balloon) return;
    // Behind the cat, on the cat's layer.
    if (const engine::SkeletonAnimation* figure = Figure()) {
        balloon->SetSortingLayer(figure->SortingLayer());
        // Copied from the cat at the time of the call, so any change to the cat's own order has to
        // come before it.
        balloon->SetOrderInLayer(figure->OrderInLayer() - 1);
    }
    balloon->GetGameObject().SetActive(shown);
}

void CtcCatWidget::OnPointerDown(engine::PointerEventData&) { _onCatPointerDown.Emit(this); }

void CtcCatWidget::SetGameObjectLayer(int layer) {
    for (auto* renderer : GetGameObject().GetComponentsInChildren<engine::Renderer2D>(true)) renderer->SetSortingLayer(layer);
}

// Cancellation and errors end here, so the task completes normally even when it is cut short. That
// lets a caller drop it, but a caller that must notice cancellation has to look at the token or at
// another task.
engine::Task<void> CtcCatWidget::PlayFallAnimation(bool isLastCat, engine::CancellationToken ct, bool playParticles) {
    StopIdleLoop();
    try {
        // Also the fallback when the list of ordinary falls is empty.
        std::string name = _fallLastAnimation;
        if (!isLastCat && !_fallAnimations.empty())
            name = _fallAnimations[static_cast<size_t>(RandomRangeInclusive(0, static_cast<int>(_fallAnimations.size()) - 1))];
        engine::SkeletonAnimation* figure = Figure();
        std::shared_ptr<engine::TrackEntry> entry = figure ? figure->GetAnimationState().SetAnimation(0, name, false) : nullptr;
        if (entry) {
            if (playParticles) PlayFallParticles();
            co_await WaitForAnimationCompleteAsync(entry, ct);
        }
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        ELog::LogException(e);
    }
}

// The effect becomes a sibling of the cat, not a child, so it stays where it was started while the
// cat moves on.
void CtcCatWidget::SpawnEffect(const std::string& templateKey, engine::Vector3 worldPosition) {
    engine::TemplateRegistry& templates = GetEngine().Templates();
    if (templateKey.empty() || !templates.Has(templateKey)) return;
    engine::GameObject* effect = templates.Instantiate(templateKey, GetGameObject().Parent());
    if (!effect) return;
    effect->GetTransform().SetPosition(worldPosition);
    for (engine::ParticleEmitter* emitter : effect->GetComponentsInChildren<engine::ParticleEmitter>(true)) emitter->Play();
    // A weak handle, because the effect can be destroyed along with its parent before the delay is
    // over.
    engine::Ref<engine::GameObject> alive(effect);
    engine::Tweens::DelayedCall(CatEffectLifetimeSeconds, [alive] {
        if (engine::GameObject* object = alive.Get()) object->GetEngine().Destroy(object);
    }).SetLink(*effect);
}

void CtcCatWidget::PlayFallParticles() { SpawnEffect(_catFallParticles, GetTransform().Position()); }

// On a board 8 high this adds 900. A cat in row 7, column 0 goes from 1100 to 2000 and passes one
// in row 0, column 0 at 1800. Every call adds again, so each route of a capture calls it once.
void CtcCatWidget::ApplyFlySortingOrder() { SetSortingOrder(SortingOrder() + Constants::SortingStepPerCell * (LevelHeight() + 1)); }

void CtcCatWidget::MakeVisibleInsideTheMask() {
    _insideMask = true;
    if (engine::SkeletonAnimation* figure = Figure()) figure->SetMaskInteraction(engine::Renderer2D::MaskInteraction::VisibleInsideMask);
}

bool CtcCatWidget::IsVisibleOnlyInsideMask() const { return _insideMask; }

// Takes one of three routes that all end in AnimateFallIntoBlock: balloon, flight to the cell, or
// a plain fall. Unlike PlayFallAnimation, it lets cancellation and errors through to the caller.
engine::Task<void> CtcCatWidget::AnimateCatCaptured(engine::Ref<CtcBlockWidget> blockWidget, CatCaptureData capture,
                                                    std::int32_t catFallDurationFrames, engine::CancellationToken ct) {
    if (!blockWidget || !blockWidget->CapturedCatsContainer()) throw std::logic_error("[CtcCatWidget] The capturing block is gone.");
    // From here on local positions are in the container's space, which is what CatLandingOf
    // returns; the flight and the fall depend on it.
    GetGameObject().SetParent(blockWidget->CapturedCatsContainer(), true);
    // A board move still running would pull the cat towards a target given in its old parent's
    // space.
    _localMoveTween.Kill();
    Enlarge(false);
    if (capture.ApplyBallonEffect) {
        // Before ShowBalloon, which copies the cat's order; the other way round the balloon would
        // stay down among the board's cats.
        ApplyFlySortingOrder();
        PlayBalloonAnimation();
        ShowBalloon(true);
        co_await engine::Delay(0.5, false, ct);
        engine::Task<void> flight = AnimateCatFlyingToBlockCell(blockWidget, capture, 28, true, ct);
        // The flight takes 28 frames, so the balloon pops two frames before it ends, and the
        // flight is awaited only afterwards.
        co_await WaitFrames(26, ct);
        // Over the block the balloon pops.
        ShowBalloon(false);
        SpawnEffect(_catBalloonParticles, GetTransform().Position() + _balloonParticlesOffset);
        co_await flight;
        SetGameObjectLayer(0);
        // The balloon route has its own 20-frame drop and does not use the duration passed in.
        co_await AnimateFallIntoBlock(blockWidget, capture, 20, ct, false);
    } else if (capture.ApplyFlyToCellEffect) {
        // The fall animation runs during the flight, without its burst; the burst comes on
        // arrival.
        PlayFallAnimation(capture.IsLastCat, ct, false).Forget();
        engine::Task<void> flight = AnimateCatFlyingToBlockCell(blockWidget, capture, 30, false, ct);
        co_await WaitFrames(10, ct);
        // Raised ten frames into the 30-frame flight, not at its start.
        ApplyFlySortingOrder();
        co_await flight;
        PlayFallParticles();
        co_await AnimateFallIntoBlock(blockWidget, capture, catFallDurationFrames, ct, false);
    } else {
        ApplyFlySortingOrder();
        co_await AnimateFallIntoBlock(blockWidget, capture, catFallDurationFrames, ct, true);
    }
}

// Needs the cat to be in the block's container already. The balloon heads for the column's highest
// cell, the other flight for its lowest.
engine::Task<void> CtcCatWidget::AnimateCatFlyingToBlockCell(engine::Ref<CtcBlockWidget> blockWidget, CatCaptureData capture,
                                                             std::int32_t catFallDurationFrames, bool isCeil, engine::CancellationToken ct) {
    const auto block = blockWidget ? blockWidget->Model() : nullptr;
    if (!block) throw std::logic_error("[CtcCatWidget] The capturing block is gone.");
    const CtcCatLanding landing = CatLandingOf(*block, capture.CapturingBlockCell);
    engine::Tween flight = engine::Tweens::MoveLocal(GetTransform(), {landing.X, isCeil ? landing.Ceil : landing.Floor, 0}, CatSeconds(catFallDurationFrames));
    flight.SetEase(engine::Ease::InOutCubic).SetLink(GetGameObject());
    co_await AwaitCatTween(flight, ct);
}

// Builds one sequence: an optional slide or pause, then a drop that ends 1.5 cells below the
// landing cell. On the way the cat switches to the block's captured order and its mask, so it
// vanishes inside the block.
engine::Task<void> CtcCatWidget::AnimateFallIntoBlock(engine::Ref<CtcBlockWidget> blockWidget, CatCaptureData capture,
                                                      std::int32_t catFallDurationFrames, engine::CancellationToken ct, bool waitForCatOpening) {
    const auto block = blockWidget ? blockWidget->Model() : nullptr;
    if (!block) throw std::logic_error("[CtcCatWidget] The capturing block is gone.");
    const CtcCatLanding landing = CatLandingOf(*block, capture.CapturingBlockCell);
    // Read up front, so the callbacks below need no access to the block.
    const std::int32_t capturedOrder = blockWidget->CapturedCatSortOrder();
    const float duration = CatSeconds(catFallDurationFrames);
    engine::Transform& transform = GetTransform();
    const engine::Vector3 p = transform.LocalPosition();
    const float x = landing.X, y = landing.Floor;
    // The callbacks run later and check through this handle that the cat still exists.
    engine::Ref<CtcCatWidget> self(this);
    const auto hide = [self, capturedOrder] {
        if (CtcCatWidget* cat = self.Get()) {
            cat->SetSortingOrder(capturedOrder);
            cat->MakeVisibleInsideTheMask();
        }
    };

    engine::Sequence fall = engine::Tweens::Sequence();
    // For a block 2 wide, HalfWidth is 1. A cat at x = -2 is beyond 1.1, so it slides to the outer
    // left column at -0.5; one at x = 1 counts as above the block.
    if (std::abs(p.x) > landing.HalfWidth + 0.1f) {
        // Beside a wider block: over its outer column first.
        const float outer = (landing.HalfWidth - 0.5f) * (p.x < 0 ? -1.0f : 1.0f);
        fall.Append(engine::Tweens::To([&transform] { return transform.LocalPosition().x; },
                                       [&transform](float value) {
                                           engine::Vector3 at = transform.LocalPosition();
                                           at.x = value;
                                           transform.SetLocalPosition(at);
                                       },
                                       outer, CatSeconds(20)));
    } else if (waitForCatOpening) {
        // As long as the slide, so cats above and beside the block start to drop together.
        fall.AppendInterval(CatSeconds(20));
    }
    // With the default values the last cat waits 40 frames in all before it drops.
    if (capture.IsLastCat && waitForCatOpening) fall.AppendInterval(CatSeconds(_lastCatExtraDelayFrames));
    if (p.y < y) {
        // From below: up into the lowest cell, then down out of sight.
        fall.Append(engine::Tweens::MoveLocal(transform, {x, y, 0}, duration / 2));
        // Hidden at the turning point, halfway through the duration, so the cat is seen rising but
        // not sinking.
        fall.AppendCallback(hide);
        fall.Append(engine::Tweens::To([&transform] { return transform.LocalPosition().y; },
                                       [&transform](float value) {
                                           engine::Vector3 at = transform.LocalPosition();
                                           at.y = value;
                                           transform.SetLocalPosition(at);
                                       },
                                       y - 1.5f, duration / 2));
    } else {
        // With the floor at -0.5, an ordinary cat goes behind the mask below 0 and the last one
        // only below -0.8, so the last stays in full view longer.
        const float maskBelow = capture.IsLastCat ? y - 0.3f : y + 0.5f;
        engine::Tween drop = engine::Tweens::MoveLocal(transform, {x, y - 1.5f, 0}, duration);
        drop.SetEase(engine::Ease::InOutCubic);
        drop.OnUpdate([self, hide, maskBelow] {
            CtcCatWidget* cat = self.Get();
            // The flag makes the switch happen once. A cat that has flown to the floor cell is
            // already under the ordinary limit and switches at the first update.
            if (cat && !cat->_insideMask && cat->GetTransform().LocalPosition().y < maskBelow) hide();
        });
        fall.Append(drop);
    }
    fall.SetLink(GetGameObject());

    // After a flight no fall animation is started here; a finished task takes its place so that
    // the wait below has two in either case.
    engine::Task<void> figure = waitForCatOpening ? PlayFallAnimation(capture.IsLastCat, ct, true) : engine::Task<void>::CompletedTask();
    if (CtcCatFallSfxWidget* sfx = _catSfxWidget.Get()) sfx->PlayCatFallSfx();
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemSelected);
    std::vector<engine::Task<void>> both;
    both.push_back(figure);
    // This task carries a cancellation to the caller, since the figure's task swallows it.
    both.push_back(AwaitCatTween(fall, ct));
    co_await engine::WhenAll(std::move(both));
}

}  // namespace parlor::capturecat
