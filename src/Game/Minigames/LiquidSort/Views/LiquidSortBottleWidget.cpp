/*
 * Draws one bottle from its model and plays its effects, passing liquid work to the bottle
 * controller and state changes to the animator, veil, ice and cork. Init fetches the services and
 * hooks the controller's signals to sounds; new params then reset the overlays and redraw the
 * liquid. Later changes come as separate calls from outside, and the model is read but not
 * written. Redraws follow one order: clear the controller, fill it, update its visuals. The longer
 * animations are coroutines that hold a sorting boost, which puts the old order back when they
 * end.
 */
#include "Game/Minigames/LiquidSort/Views/LiquidSortBottleWidget.h"

#include <string>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioPresenter.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/DrainEventArgs.h"
#include "Game/Minigames/LiquidSort/Bottle/WaveController.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortViewConfig.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortFreezeWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortStopperWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortVeilWidget.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Utilities/AnimationFrameUtils.h"
#include "engine/anim/Animator.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::liquidsort {

namespace {

// Shown for hidden units when the level names no view config.
constexpr engine::Color DefaultHiddenColor{58 / 255.0f, 58 / 255.0f, 66 / 255.0f, 1};

}  // namespace

// The hashes are made from the parameter names, so each string must match the animator's parameter
// exactly.
const int LiquidSortBottleWidget::Appearing = engine::Animator::StringToHash("Appearing");
const int LiquidSortBottleWidget::Filled = engine::Animator::StringToHash("Filled");
const int LiquidSortBottleWidget::BoosterShuffle = engine::Animator::StringToHash("BoosterShuffle");
const int LiquidSortBottleWidget::FreezeShatter = engine::Animator::StringToHash("FreezeShatter");

void LiquidSortBottleWidget::Setup(int id, std::shared_ptr<BottleModel> model) {
    auto params = std::make_shared<Param>();
    params->Id = id;
    params->Model = std::move(model);
    SetParams(std::move(params));
}

engine::Task<LiquidSortBottleWidget*> LiquidSortBottleWidget::InstantiateSetupAsync(Prefab<LiquidSortBottleWidget> prefab,
                                                                                    IPrefabFactoryService& factory,
                                                                                    engine::Vector3 globalPosition,
                                                                                    engine::GameObject* parent, int id,
                                                                                    std::shared_ptr<BottleModel> model) {
    // The lambda owns its copies of the id and the model pointer, because the factory may run it
    // after this call has returned.
    return factory.InstantiateSetupAsync<LiquidSortBottleWidget>(
        std::move(prefab), globalPosition, parent, [id, model = std::move(model)](LiquidSortBottleWidget& bottle) { bottle.Setup(id, model); });
}

// Without a controller the bottle's current world position stands in, which follows the object if
// it is moved.
engine::Vector3 LiquidSortBottleWidget::OriginalPosition() const {
    const BottleController* controller = _controller.Get();
    return controller ? controller->OriginalPosition() : GetTransform().Position();
}

void LiquidSortBottleWidget::Init(ContextBase& context) {
    // Each of the three may come back null, so every use checks its pointer first; a context
    // without audio or haptics gives a silent bottle, not a failure.
    _hapticsService = context.TryGetService<IHapticsService>();
    _liquidSortAudioPresenter = context.TryGetService<LiquidSortAudioPresenter>();
    _modelContainers = context.TryGetService<IModelContainerService>();
    if (BottleController* controller = _controller.Get()) {
        controller->Init();
        // Both end with the widget.
        _rising = controller->BottleStartsRising().Connect([this] {
            if (_liquidSortAudioPresenter) _liquidSortAudioPresenter->PlayBottleUpSfx();
        });
        _lowering = controller->BottleStartsLowering().Connect([this] {
            if (_liquidSortAudioPresenter) _liquidSortAudioPresenter->PlayBottleDownSfx();
        });
        // The pour's sound starts as the liquid leaves the neck, not as the bottle tilts.
        _draining = controller->DrainStarted().Connect([this](const DrainEventArgs& args) {
            if (_liquidSortAudioPresenter) _liquidSortAudioPresenter->PlayPourSfx(args.UnitsTransferred());
        });
    }
    // The veil, ice and cork are views of this object: the template factory initialises them.
}

// Brings the whole widget in line with a new model. Params without a model are ignored, and what
// was drawn before stays.
void LiquidSortBottleWidget::OnParamsChanged() {
    const Param* params = Params().get();
    if (!params || !params->Model) return;
    if (AutomatedInteractionId* id = _automationId.Get()) id->SetRuntimeSubId(std::to_string(params->Id));
    const std::shared_ptr<BottleModel>& model = params->Model;
    const int capacity = model->Capacity();
    // The veil and the ice share one order above the rods' base. With a capacity of 4 the base is
    // 4 × 100 + 100 = 500 and the overlays get 500 + 400 = 900.
    _rodSortingOrder = capacity * 100 + 100;
    const int overlayOrder = _rodSortingOrder + capacity * 100;
    if (LiquidSortVeilWidget* veil = _veilWidget.Get()) {
        veil->Setup(model, overlayOrder);
        veil->ConfigureLayerOrder(0);
        veil->EnableVeil(model->IsCovered(), false, 0);
    }
    if (LiquidSortFreezeWidget* ice = _freezeWidget.Get()) {
        ice->Setup(model, overlayOrder);
        ice->ConfigureLayerOrder(0);
        ice->EnableFreeze(model->IsFrozen, false);
    }
    if (LiquidSortStopperWidget* cork = _stopperWidget.Get()) {
        cork->Setup(0);
        cork->ConfigureLayerOrder(0);
        cork->Enable(false);
    }
    // Lets AnimateCompleted play again for the new model, even if the previous one had been
    // completed.
    _hasTriggeredCompletedAnimation = false;
    // A new model replaces what was drawn.
    if (BottleController* controller = _controller.Get()) controller->Clear();
    FillBottle();
    if (BottleController* controller = _controller.Get()) controller->UpdateVisuals();
}

// Looks the colour up through the level's container at each call, so a change of level or view
// config shows at the next fill. A missing service, container or config falls back to the default
// grey.
engine::Color LiquidSortBottleWidget::HiddenColor() const {
    if (_modelContainers) {
        std::shared_ptr<LiquidSortModelContainer> level = _modelContainers->GetContainer<LiquidSortModelContainer>();
        if (level && level->ViewConfig) return level->ViewConfig->HiddenColor();
    }
    return DefaultHiddenColor;
}

// Gives the unit's real colour even when it is hidden; FillBottle swaps in the hidden colour
// itself. A unit without a config is drawn white.
engine::Color LiquidSortBottleWidget::UnitColor(const BottleItemModel& unit) const {
    const BottleItemConfig* config = unit.Config.Get();
    return config ? config->FillColor.ToColor() : engine::Color::White();
}

void LiquidSortBottleWidget::FillBottle() {
    if (Params() && Params()->Model) FillBottle(Params()->Model->Items);
}

// Adds on top of what the controller already holds and doesn't refresh it, so callers that redraw
// must call Clear before and UpdateVisuals after.
void LiquidSortBottleWidget::FillBottle(const std::vector<BottleItemModel>& waterModels) {
    BottleController* controller = _controller.Get();
    if (!controller) return;
    const engine::Color hidden = HiddenColor();
    for (const BottleItemModel& unit : waterModels) {
        // Units run from the bottom up, so the first empty slot ends the liquid. For red, hidden
        // blue, empty, empty the controller gets two units, the second in the hidden colour.
        if (unit.IsEmpty()) break;
        controller->AddLiquid(unit.IsHidden ? hidden : UnitColor(unit), unit.IsHidden, 1);
    }
}

// The haptic plays both when the bottle is picked and when it is put back.
void LiquidSortBottleWidget::SelectBottle(bool isUp) {
    if (BottleController* controller = _controller.Get()) controller->SetSelected(isUp);
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemSelected);
}

// Ends at once if either bottle lacks a controller. Only the drawing changes here; the caller has
// to update both models.
engine::Task<void> LiquidSortBottleWidget::PourFromTo(LiquidSortBottleWidget& to, int pourCount) {
    BottleController* source = _controller.Get();
    BottleController* destination = to.Controller();
    if (!source || !destination) co_return;
    co_await source->ExecutePourAnimationAsync(*destination, pourCount, nullptr);
}

// The current order is read before it is raised, and that saved value is what the destructor
// restores. Boosts on the same bottle must therefore end in reverse order: 0 rises to 100, then to
// 101, and goes back to 100, then to 0.
LiquidSortBottleWidget::SortingBoost::SortingBoost(LiquidSortBottleWidget& bottle, int boost)
    : _bottle(&bottle), _order(bottle.SortingOrder()) {
    bottle.SetSortingOrder(_order + boost);
}

LiquidSortBottleWidget::SortingBoost::~SortingBoost() {
    if (LiquidSortBottleWidget* bottle = _bottle.Get()) bottle->SetSortingOrder(_order);
}

// The caller must keep the returned boost in a local for the whole shake; dropping the result
// would lower the bottle again at once.
LiquidSortBottleWidget::SortingBoost LiquidSortBottleWidget::StartShuffleShake() {
    SortingBoost boost(*this, 1);
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(BoosterShuffle);
    return boost;
}

// Without a sorting group the order reads as 0 and setting it does nothing, so a boost then has no
// effect.
int LiquidSortBottleWidget::SortingOrder() const {
    const engine::SortingGroup* group = _sortingGroup.Get();
    return group ? group->SortingOrder() : 0;
}

void LiquidSortBottleWidget::SetSortingOrder(int order) {
    if (engine::SortingGroup* group = _sortingGroup.Get()) group->SetSortingOrder(order);
}

// The returned task covers only _completeAnimationDuration. With the default frames it ends at 10,
// which also ends the boost, while the cork's sound and haptic follow on their own at 46. A caller
// that awaits this must not take its end for the cork being in.
engine::Task<void> LiquidSortBottleWidget::AnimateCompleted() {
    if (_hasTriggeredCompletedAnimation) co_return;
    // Set before the first wait, so a second call made while the animation runs returns at once.
    _hasTriggeredCompletedAnimation = true;
    const SortingBoost boost(*this, _completeAnimationSortingBoost);
    if (_liquidSortAudioPresenter) _liquidSortAudioPresenter->PlayBottleFilledSfx();
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::BottleFilled);
    engine::Tweens::DelayedCall(AnimationFrameUtils::FramesToSeconds(_corkDisplayFrame), [this] {
        if (_liquidSortAudioPresenter) _liquidSortAudioPresenter->PlayCorkSfx();
        // The delayed call captures this; the link to the game object keeps it from running once
        // the bottle is destroyed.
        if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemHit);
    }).SetLink(GetGameObject());
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(Filled, true);
    co_await engine::Delay(AnimationFrameUtils::FramesToSeconds(_completeAnimationDuration), false, GetGameObject().GetCancellationTokenOnDestroy());
}

// Does nothing unless the completion was played. Clearing the flag lets the bottle play it again
// when it is next filled.
void LiquidSortBottleWidget::RevertCompleted() {
    if (!_hasTriggeredCompletedAnimation) return;
    _hasTriggeredCompletedAnimation = false;
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(Filled, false);
}

engine::Task<void> LiquidSortBottleWidget::RevealTopItem(engine::Color color, int count) {
    if (BottleController* controller = _controller.Get()) co_await controller->RevealTopItem(color, count);
}

engine::Task<void> LiquidSortBottleWidget::RevealItem(engine::Color color, int index) {
    if (BottleController* controller = _controller.Get()) co_await controller->RevealItem(color, index);
}

void LiquidSortBottleWidget::RevealBottleVeil(int delayFrames) {
    if (LiquidSortVeilWidget* veil = _veilWidget.Get()) veil->EnableVeil(false, true, delayFrames);
}

// The shatter trigger goes first and the ice is switched off a few frames later, so the break
// begins while the ice is still shown.
void LiquidSortBottleWidget::UnfreezeBottle() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(FreezeShatter);
    engine::Tweens::DelayedCall(AnimationFrameUtils::FramesToSeconds(UnfreezeDelayFrames), [this] {
        if (LiquidSortFreezeWidget* ice = _freezeWidget.Get()) ice->EnableFreeze(false, true);
    }).SetLink(GetGameObject());
}

// Plays the particles and fades both glass sprites in together over 0.25 s, then waits 2 s and
// switches the particles off, about 2.25 s after the start.
void LiquidSortBottleWidget::AnimateExtraAppear() {
    engine::Sequence appear = engine::Tweens::Sequence();
    appear.AppendCallback([this] {
        if (engine::ParticleEmitter* particles = _appearParticles.Get()) {
            particles->GetGameObject().SetActive(true);
            particles->Play();
        }
    });
    for (engine::SpriteRenderer* glass : {_bottleFront.Get(), _bottleBack.Get()}) {
        if (!glass) continue;
        const engine::Color c = glass->GetColor();
        // Done right away and not in the sequence, so the glass isn't seen at full strength before
        // the fade begins.
        glass->SetColor({c.r, c.g, c.b, 0});
        engine::Ref<engine::SpriteRenderer> ref(glass);
        appear.Join(engine::Tweens::Float(0, 1, 0.25f, [ref](float a) {
            if (engine::SpriteRenderer* g = ref.Get()) {
                // The colour is read afresh at each step and only its alpha replaced, so a tint
                // set during the fade is kept.
                const engine::Color now = g->GetColor();
                g->SetColor({now.r, now.g, now.b, a});
            }
        }));
    }
    appear.AppendInterval(2);
    appear.AppendCallback([this] {
        if (engine::ParticleEmitter* particles = _appearParticles.Get()) particles->GetGameObject().SetActive(false);
    });
    appear.SetLink(GetGameObject());
}

// The unit is drawn in its real colour and as not hidden, whatever its own flag says.
void LiquidSortBottleWidget::AddLiquid(const BottleItemModel& waterModel, int count) {
    if (BottleController* controller = _controller.Get()) controller->AddLiquid(UnitColor(waterModel), false, count);
}

void LiquidSortBottleWidget::RemoveTopLiquid(int count) {
    if (BottleController* controller = _controller.Get()) controller->RemoveTopLiquid(count);
}

engine::Task<void> LiquidSortBottleWidget::RemoveTopLiquidInPlace(int count) {
    if (BottleController* controller = _controller.Get()) co_await controller->RemoveTopLiquidInPlaceAsync(count, 0.3f);
}

engine::Task<void> LiquidSortBottleWidget::AddLiquidInPlace(const BottleItemModel& waterModel, int count) {
    if (BottleController* controller = _controller.Get())
        co_await controller->AddLiquidInPlaceAsync(UnitColor(waterModel), false, count, 0.3f);
}

// Two equal waits of about 0.917 s make up the 110 frames at 60 per second, with the redraw
// between them. Both arguments are taken by value, so they live in the coroutine's frame across
// the waits.
engine::Task<void> LiquidSortBottleWidget::ShakeAndUpdate(std::vector<BottleItemModel> items, std::vector<int> revealedIndexes) {
    const engine::CancellationToken ct = GetGameObject().GetCancellationTokenOnDestroy();
    const SortingBoost boost = StartShuffleShake();
    co_await engine::Delay(ShuffleStepSeconds, false, ct);
    // Fetched only after the wait, as the controller may have gone in the meantime.
    if (BottleController* controller = _controller.Get()) {
        controller->Clear();
        // The units are copies: the redraw shows the revealed ones hidden, then reveals them.
        for (int index : revealedIndexes)
            if (index >= 0 && index < static_cast<int>(items.size())) items[static_cast<size_t>(index)].IsHidden = true;
        FillBottle(items);
        controller->UpdateVisuals();
        for (int index : revealedIndexes) {
            if (index < 0 || index >= static_cast<int>(items.size())) continue;
            BottleItemModel& unit = items[static_cast<size_t>(index)];
            unit.IsHidden = false;
            // Not awaited, so the reveals run side by side; the wait below gives them their time
            // while the boost still holds.
            controller->RevealItem(UnitColor(unit), index).Forget();
        }
    }
    co_await engine::Delay(ShuffleStepSeconds, false, ct);
}

engine::Task<void> LiquidSortBottleWidget::ShowFakeShuffle(std::vector<BottleItemModel> shuffled, std::vector<BottleItemModel> original) {
    const engine::CancellationToken ct = GetGameObject().GetCancellationTokenOnDestroy();
    const SortingBoost boost = StartShuffleShake();
    co_await engine::Delay(FakeShuffleStepSeconds, false, ct);
    // The pointers stay valid across the waits because both vectors are parameters kept in the
    // coroutine's frame. Ending on the original units leaves the bottle as its caller described
    // it, and with the first wait the three steps take about 1.83 s, as long as a real shuffle.
    for (const std::vector<BottleItemModel>* units : {&shuffled, &original}) {
        if (BottleController* controller = _controller.Get()) {
            controller->Clear();
            FillBottle(*units);
            controller->UpdateVisuals();
        }
        co_await engine::Delay(FakeShuffleStepSeconds, false, ct);
    }
}

void LiquidSortBottleWidget::ToggleAppearingAnimation(bool isAppearing) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(Appearing, isAppearing);
}

// Does nothing when the controller or its wave controller is absent; ClearWaveOverrides follows
// the same rule.
void LiquidSortBottleWidget::ApplyWaveOverrides(const WaveOverrides& overrides) {
    BottleController* controller = _controller.Get();
    if (WaveController* wave = controller ? controller->waveController.Get() : nullptr) wave->ApplyOverrides(overrides);
}

void LiquidSortBottleWidget::ClearWaveOverrides() {
    BottleController* controller = _controller.Get();
    if (WaveController* wave = controller ? controller->waveController.Get() : nullptr) wave->ClearOverrides();
}

// Each press is passed on, even during an animation or on a covered bottle; whether it counts is
// up to the listeners.
void LiquidSortBottleWidget::OnPointerDown(engine::PointerEventData&) { _onClicked.Emit(*this); }

// Null without params or without a model. Otherwise the result shares ownership, so the model
// outlives the widget for as long as the caller keeps it.
std::shared_ptr<const IGameItemModel> LiquidSortBottleWidget::GameItemModel() const {
    return Params() ? std::shared_ptr<const IGameItemModel>(Params()->Model) : nullptr;
}

void LiquidSortBottleWidget::SetGameObjectLayer(int layer) {
    if (engine::SortingGroup* group = _sortingGroup.Get()) group->SetSortingLayer(layer);
}

}  // namespace parlor::liquidsort
