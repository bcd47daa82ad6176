/*
 * Keeps a bottle's contents in two parallel lists, colours and hidden flags, and draws them as a
 * stack of liquid layers matched to the lists by index. Edits to the contents end in
 * UpdateVisuals, which rebuilds the stack, while some pour helpers change the lists and the layers
 * separately and so let them differ for a time. Each frame Update refreshes waves and ellipses
 * unless a pour is moving the layers. Init has to run first, because it records the rest position,
 * rotation and sorting order that the selection lift and the pour start from and return to. Lift
 * and pour are coroutines: a pour cancels a running lift, and a newer lift cancels the older one
 * through a token. The methods at the end compute where a tilted bottle stands and how long the
 * parts of a pour take.
 */
#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "Game/Minigames/LiquidSort/Bottle/DrainEventArgs.h"
#include "Game/Minigames/LiquidSort/Bottle/FillEventArgs.h"
#include "Game/Minigames/LiquidSort/Bottle/IPourReceiver.h"
#include "Game/Minigames/LiquidSort/Bottle/LiquidController.h"
#include "Game/Minigames/LiquidSort/Bottle/MultiPourReceiver.h"
#include "Game/Minigames/LiquidSort/Bottle/PourAnimationController.h"
#include "Game/Minigames/LiquidSort/Bottle/PourEventArgs.h"
#include "Game/Minigames/LiquidSort/Bottle/PourSession.h"
#include "Game/Minigames/LiquidSort/Bottle/WaveController.h"
#include "Utilities/AnimationFrameUtils.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/MeshRenderer2D.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"
#include "Utilities/MathUtils.h"

namespace parlor::liquidsort {

namespace {

using MathUtils::Pi;

}  // namespace

// The key position is the fill ratio that CalculatePourRotation passes in, so a fuller bottle
// tilts less: a ratio of 0.4 gives 87 degrees, and 0.8 and above give 57.
engine::AnimationCurve BottleController::DefaultPourAngleCurve() {
    // Flat tangents at every key: a full bottle starts its pour at 57 degrees, an emptied one ends at 117.
    return engine::AnimationCurve({{0, 117}, {0.2f, 97}, {0.4f, 87}, {0.6f, 77}, {0.8f, 57}, {1, 57}});
}

bool BottleController::IsReceivingPour() const { return _multiPourReceiver && _multiPourReceiver->HasActiveSessions(); }
float BottleController::PourMoveDuration() const { return AnimationFrameUtils::FramesToSeconds(pourMoveFrames); }
float BottleController::PourReturnDuration() const { return AnimationFrameUtils::FramesToSeconds(pourReturnFrames); }
float BottleController::SelectionLiftDuration() const { return AnimationFrameUtils::FramesToSeconds(selectionLiftFrames); }
// Seconds the stream needs for one unit of distance, so a larger value means a slower stream. The
// timing methods multiply by it.
float BottleController::StreamSpeed() const { return AnimationFrameUtils::FramesToSeconds(streamSpeedFrames); }

std::vector<LiquidController*> BottleController::LiquidLayers() const {
    std::vector<LiquidController*> layers;
    layers.reserve(_liquidInstances.size());
    for (const auto& layer : _liquidInstances) layers.push_back(layer.Get());
    return layers;
}

// Enabling the bottle again skips Init, so a bottle switched off while lifted does not take the
// lifted position as its rest position.
void BottleController::OnEnable() {
    if (!_isInitialized) Init();
}

void BottleController::Update(float) {
    // The pour or the receiver drives the layers meanwhile.
    if (_isPouring || IsReceivingPour()) return;
    UpdateLiquidLayers();
}

void BottleController::Init() {
    _isInitialized = true;
    _originalPosition = GetTransform().Position();
    _originalRotation = GetTransform().Rotation();
    UpdateVisuals();
    // The order found here is the base to which SetSortingOrderBoost adds, so it has to be read
    // before a boost is applied.
    _sortingGroup = GetComponent<engine::SortingGroup>();
    _originalSortingOrder = _sortingGroup ? _sortingGroup->SortingOrder() : 0;
}

// Builds one layer under the container, or under the bottle itself when no container is set. A
// template without a LiquidController, or an empty template key, still gives a usable layer
// because the missing components are added. The caller has to put the result into
// _liquidInstances.
LiquidController* BottleController::CreateLayer() {
    engine::GameObject* parent = liquidContainer ? liquidContainer.Get() : &GetGameObject();
    engine::GameObject* object = liquidPrefab.empty() ? parent->CreateChild("Liquid") : GetEngine().Templates().Instantiate(liquidPrefab, parent);
    auto* layer = object->GetComponent<LiquidController>();
    if (!layer) {
        if (!object->GetComponent<engine::MeshRenderer2D>()) object->AddComponent<engine::MeshRenderer2D>();
        layer = object->AddComponent<LiquidController>();
    }
    if (!layer->Renderer()) layer->SetRenderer(object->GetComponent<engine::MeshRenderer2D>());
    return layer;
}

// Leaves _liquidInstances alone, so callers also take the entry out of the list.
void BottleController::DestroyLayerObject(LiquidController* layer) {
    if (!layer) return;
    // Gone from the picture at once; the object itself goes in the destroy phase.
    layer->GetGameObject().SetActive(false);
    GetEngine().Destroy(&layer->GetGameObject());
}

// Brings the number of layers in line with the number of colours, then rewrites every layer from
// the lists. This overwrites fill amounts set by an animation, so animated changes set their own
// fills after calling it.
void BottleController::UpdateVisuals() {
    while (_liquidInstances.size() < _liquidColors.size()) _liquidInstances.emplace_back(CreateLayer());
    while (_liquidInstances.size() > _liquidColors.size()) {
        DestroyLayerObject(_liquidInstances.back().Get());
        _liquidInstances.pop_back();
    }
    for (size_t i = 0; i < _liquidColors.size(); ++i) {
        // Replaces a layer whose object was destroyed from outside, so the dereference below is
        // valid.
        if (!_liquidInstances[i]) _liquidInstances[i] = CreateLayer();
        LiquidController& layer = *_liquidInstances[i];
        layer.liquidColor = _liquidColors[i];
        // Fills are cumulative, measured from the bottom of the bottle: with a step of 0.25 the
        // layers reach 0.25, 0.5 and 0.75. They overlap, and each shows only above the one below
        // it.
        layer.fillAmount = fillStep * static_cast<float>(i + 1);
        engine::Transform& t = layer.GetTransform();
        t.SetLocalPosition({liquidSpriteCenter.x, liquidSpriteCenter.y, t.LocalPosition().z});
        layer.spriteHeight = liquidSpriteHeight;
        layer.spriteWidth = liquidSpriteWidth;
        layer.curveDepth = liquidCurveDepth;
        // The order falls as the index rises (10, 9, 8), so the lower and shorter layer covers the
        // foot of the taller one.
        if (auto* renderer = layer.Renderer()) renderer->SetOrderInLayer(SortingOrderBase - static_cast<int>(i));
        // The last argument is the lower edge of this unit's band, which is the fill of the layer
        // beneath: 0.5 for index 2 with a step of 0.25.
        layer.EnableHiddenSprite(_liquidStates[i], true, fillStep * static_cast<float>(i));
    }
    // The forced refresh pushes every layer at once.
    UpdateEllipseVisibility(true);
}

// Finds the highest active layer that has visible liquid and gives the ellipse to that one alone.
// When none qualifies the index is -1 and no layer shows it.
void BottleController::UpdateEllipseVisibility(bool forceUpdate) {
    int top = -1;
    for (int i = static_cast<int>(_liquidInstances.size()) - 1; i >= 0; --i) {
        LiquidController* layer = _liquidInstances[i].Get();
        if (layer && layer->GetGameObject().ActiveSelf() && layer->fillAmount > LiquidVisibilityThreshold) {
            top = i;
            break;
        }
    }
    // A change of colour or fill that leaves the same layer on top stops here, so callers that
    // changed either pass true.
    if (top == _cachedVisibleTopIndex && !forceUpdate) return;
    _cachedVisibleTopIndex = top;
    for (size_t i = 0; i < _liquidInstances.size(); ++i) {
        LiquidController* layer = _liquidInstances[i].Get();
        if (!layer) continue;
        layer->showEllipse = static_cast<int>(i) == top;
        // Both lengths are checked because the lists can differ: RemoveTopLiquidLogical shortens
        // the colours and keeps the layer, and DestroyLiquidLayer does the reverse.
        layer->sameColorAbove = i + 1 < _liquidColors.size() && i + 1 < _liquidInstances.size() &&
                                ColorsMatch(_liquidColors[i], _liquidColors[i + 1]);
        if (forceUpdate) layer->ForceUpdate();
        else layer->MarkDirty();
    }
}

void BottleController::UpdateLiquidLayers() {
    WaveController* wave = waveController.Get();
    const bool active = wave && wave->IsActive();
    // Runs while the wave is active and once more after it stops. That last pass writes an
    // amplitude of 0, without which the layers would keep the last wave shape.
    if (active || active != _cachedWaveActive) {
        // These values stand in when there is no wave controller. Phase and amplitude also stay 0
        // when there is one but it is idle.
        float rotationScale = 0.5f, frequency = 3.14159f, frequency2 = 7.85398f, ratio = 0.3f, phase = 0, amplitude = 0;
        if (wave) {
            rotationScale = wave->MinRotationScale();
            frequency = wave->WaveFrequency();
            frequency2 = wave->WaveFrequency2();
            ratio = wave->WaveAmplitudeRatio();
            if (active) {
                phase = wave->Phase();
                amplitude = wave->CurrentAmplitude();
            }
        }
        const bool intermediate = wave && wave->EnableIntermediateWaves();
        const bool desync = wave && wave->DesyncIntermediatePhase();
        for (size_t i = 0; i < _liquidInstances.size(); ++i) {
            LiquidController* layer = _liquidInstances[i].Get();
            if (!layer) continue;
            layer->waveMinRotationScale = rotationScale;
            layer->waveFrequency = frequency;
            layer->waveFrequency2 = frequency2;
            // The index comes from the last ellipse pass, since this frame's pass runs after the
            // loop. The top layer gets the full wave, the covered ones a limited wave or none.
            if (static_cast<int>(i) == _cachedVisibleTopIndex) {
                layer->waveOffset = amplitude;
                layer->wavePhase = phase;
                layer->waveAmplitudeRatio = ratio;
            } else {
                // The flag can be true only when wave is set, which makes the dereference valid
                // here. The same holds for desync on the next line.
                layer->waveOffset = intermediate ? std::min(amplitude, wave->IntermediateMaxAmplitude()) : 0;
                // The shift grows with the index, so an offset of 0.5 puts layer 2 a full 1.0
                // ahead of the base phase.
                layer->wavePhase = desync ? phase + wave->IntermediatePhaseOffset() * static_cast<float>(i) : phase;
                layer->waveAmplitudeRatio = intermediate ? wave->IntermediateWaveAmplitudeRatio() : ratio;
            }
            layer->MarkDirty();
        }
        _cachedWaveActive = active;
    }
    // A changed number of layers forces the refresh, because the top index alone may be the same
    // as before.
    UpdateEllipseVisibility(_liquidInstances.size() != _cachedLayerCount);
    _cachedLayerCount = _liquidInstances.size();
}

// Adds as many units as fit and logs the rest. With a capacity of 4, 3 units present and 2 asked,
// one is added and one reported. A negative count adds nothing and logs nothing.
void BottleController::AddLiquid(engine::Color color, bool isHidden, int count) {
    // PrepareFillLayer can take the bottle past its capacity. Without the lower limit of 0 the
    // upper bound of the clamp would then be below its lower bound, which std::clamp does not
    // allow.
    const int room = std::max(0, maxCapacity - UnitCount());
    const int added = std::clamp(count, 0, room);
    if (count > room)
        ELog::LogError("[BottleController] AddLiquid: " + std::to_string(count) + " units asked, room for " + std::to_string(room) + "; " +
                       std::to_string(count - room) + " not added");
    _liquidColors.insert(_liquidColors.end(), added, color);
    _liquidStates.insert(_liquidStates.end(), added, isHidden);
    UpdateVisuals();
}

void BottleController::RemoveTopLiquid(int count) {
    const int present = UnitCount();
    // The clamp keeps the new sizes below between 0 and the present length: a negative count would
    // lengthen the lists, and one too large would wrap around.
    const int removed = std::clamp(count, 0, present);
    if (count > present)
        ELog::LogError("[BottleController] RemoveTopLiquid: " + std::to_string(count) + " units asked, " + std::to_string(present) +
                       " present; " + std::to_string(count - present) + " not removed");
    _liquidColors.resize(_liquidColors.size() - removed);
    _liquidStates.resize(_liquidStates.size() - removed);
    UpdateVisuals();
}

void BottleController::Clear() {
    _liquidColors.clear();
    _liquidStates.clear();
}

engine::Color BottleController::GetTopColor() const { return _liquidColors.empty() ? engine::Color::Clear() : _liquidColors.back(); }

// Counts matching units from the top down and stops at the first different one: red, blue, blue
// gives 2. Hidden flags are not looked at, so a hidden unit of the same colour counts too.
int BottleController::GetTopColorCount() const {
    if (_liquidColors.empty()) return 0;
    const engine::Color top = _liquidColors.back();
    int run = 0;
    for (auto it = _liquidColors.rbegin(); it != _liquidColors.rend() && ColorsMatch(*it, top); ++it) ++run;
    return run;
}

// An empty bottle with a fill on its way answers with the incoming colour, so callers can treat it
// as already holding that colour.
engine::Color BottleController::GetTopColorIncludingPending() const {
    if (!_liquidColors.empty()) return _liquidColors.back();
    if (_multiPourReceiver && _multiPourReceiver->PendingFillUnits() > 0) return _multiPourReceiver->CurrentIncomingColor();
    return engine::Color::Clear();
}

bool BottleController::ColorsMatch(engine::Color a, engine::Color b) {
    return MathUtils::Approximately(a.r, b.r) && MathUtils::Approximately(a.g, b.g) && MathUtils::Approximately(a.b, b.b);
}

LiquidController* BottleController::GetTopLiquidLayer() const { return _liquidInstances.empty() ? nullptr : _liquidInstances.back().Get(); }

LiquidController* BottleController::PrepareFillLayer(engine::Color color, float initialFillAmount, bool updateEllipse) {
    _liquidColors.push_back(color);
    _liquidStates.push_back(false);
    // The count already includes the new unit. With two units present and a step of 0.25 it is 3,
    // so the fill starts at 0.5 and the order is 8, the same order UpdateVisuals gives index 2.
    const int units = UnitCount();
    LiquidController* layer = CreateLayer();
    engine::Transform& t = layer->GetTransform();
    t.SetLocalPosition({liquidSpriteCenter.x, liquidSpriteCenter.y, t.LocalPosition().z});
    layer->spriteHeight = liquidSpriteHeight;
    layer->spriteWidth = liquidSpriteWidth;
    layer->curveDepth = liquidCurveDepth;
    layer->liquidColor = color;
    layer->fillAmount = initialFillAmount >= 0 ? initialFillAmount : fillStep * static_cast<float>(units - 1);
    if (auto* renderer = layer->Renderer()) renderer->SetOrderInLayer(SortingOrderBase + 1 - units);
    layer->EnableHiddenSprite(false, false, 0);
    _liquidInstances.emplace_back(layer);
    // Pushes this layer on its own, since the ellipse pass that would refresh it is optional.
    layer->ForceUpdate();
    if (updateEllipse) UpdateEllipseVisibility(true);
    return layer;
}

// Removes a layer and leaves colours and flags as they are; RemoveTopLiquidLogical is the
// counterpart for those. A null pointer or a layer of another bottle is ignored.
void BottleController::DestroyLiquidLayer(LiquidController* layer) {
    auto it = std::find_if(_liquidInstances.begin(), _liquidInstances.end(), [layer](const auto& l) { return layer && l.Get() == layer; });
    if (it == _liquidInstances.end()) return;
    // The entry goes before the ellipse pass, so the top is chosen among the remaining layers.
    _liquidInstances.erase(it);
    DestroyLayerObject(layer);
    UpdateEllipseVisibility(true);
}

void BottleController::RemoveTopLiquidLogical() {
    if (_liquidColors.empty()) return;
    _liquidColors.pop_back();
    _liquidStates.pop_back();
}

// Enabling shows the cover only on units whose hidden flag is set, and disabling takes it off
// every layer. The flags do not change, so a later call can bring the covers back.
void BottleController::EnableHiddenSprites(bool isEnabled) {
    for (size_t i = 0; i < _liquidInstances.size(); ++i) {
        if (LiquidController* layer = _liquidInstances[i].Get())
            layer->EnableHiddenSprite(isEnabled && i < _liquidStates.size() && _liquidStates[i], false, 0);
    }
}

// Spreads one liquid level over a range of layers. With a step of 0.25, a level of 0.6 and layers
// 1 to 3, layer 1 is full at 0.5, layer 2 stands at 0.6, and layer 3, whose band starts at 0.75,
// is empty.
void BottleController::SetFillsTowards(int first, int last, float value) {
    for (int j = first; j <= last && j < static_cast<int>(_liquidInstances.size()); ++j) {
        LiquidController* layer = _liquidInstances[j].Get();
        if (!layer) continue;
        const float bottom = fillStep * static_cast<float>(j), top = fillStep * static_cast<float>(j + 1);
        layer->fillAmount = value <= bottom ? 0 : (value < top ? value : top);
    }
    UpdateEllipseVisibility(true);  // pushes them
}

// The contents change before the animation starts and only the picture catches up, so UnitCount
// and the top colour are already the new ones during the wait.
engine::Task<void> BottleController::AddLiquidInPlaceAsync(engine::Color color, bool isHidden, int count, float duration) {
    if (count < 1) co_return;
    const int before = UnitCount();
    AddLiquid(color, isHidden, count);
    const int after = UnitCount();
    if (after == before) co_return;
    // AddLiquid has just set the new layers to their full height, so they are emptied before the
    // level starts to rise.
    for (int j = before; j < after; ++j)
        if (LiquidController* layer = _liquidInstances[j].Get()) layer->fillAmount = 0;
    UpdateEllipseVisibility(true);  // pushes them
    // The level runs across all added units in one movement: from one unit to three it goes from
    // 0.25 to 0.75, filling layer 1 and then layer 2.
    engine::Tween tween = engine::Tweens::Float(fillStep * static_cast<float>(before), fillStep * static_cast<float>(after), duration,
                                                [this, before, after](float x) { SetFillsTowards(before, after - 1, x); })
                              .SetEase(engine::Ease::InOutQuad)
                              .SetLink(GetGameObject());
    co_await tween.AwaitCompletion();
}

// Unlike the adding version, this one changes the contents after the animation. Until then the
// units still count as present, and the contents must not be altered during the wait, because the
// removal takes whatever is on top at its end.
engine::Task<void> BottleController::RemoveTopLiquidInPlaceAsync(int count, float duration) {
    if (count < 1 || _liquidInstances.empty()) co_return;
    const int layers = static_cast<int>(_liquidInstances.size());
    const int remaining = std::max(layers - count, 0);
    engine::Tween tween = engine::Tweens::Float(fillStep * static_cast<float>(layers), fillStep * static_cast<float>(remaining), duration,
                                                [this, remaining, layers](float x) { SetFillsTowards(remaining, layers - 1, x); })
                              .SetEase(engine::Ease::InOutQuad)
                              .SetLink(GetGameObject());
    co_await tween.AwaitCompletion();
    RemoveTopLiquid(count);
}

// The index counts from the bottom. Colour and flag are set before the animation is awaited, so
// the contents are already revealed while it plays.
engine::Task<void> BottleController::RevealItem(engine::Color color, int index) {
    if (index < 0 || index >= UnitCount()) {
        ELog::LogError("[BottleController] RevealItem: no unit " + std::to_string(index) + " in a bottle of " + std::to_string(UnitCount()));
        co_return;
    }
    _liquidColors[index] = color;
    _liquidStates[index] = false;
    if (index < static_cast<int>(_liquidInstances.size()))
        if (LiquidController* layer = _liquidInstances[index].Get()) co_await layer->RevealHidden(color, false);
}

// Reveals up to count units from the top down, with the animations running together; the task ends
// when the last one has. A count beyond the bottom stops quietly, where RevealItem logs an error.
engine::Task<void> BottleController::RevealTopItem(engine::Color color, int count) {
    std::vector<engine::Task<void>> reveals;
    for (int k = 0; k < count; ++k) {
        const int index = UnitCount() - 1 - k;
        if (index < 0) break;
        _liquidColors[index] = color;
        _liquidStates[index] = false;
        if (index < static_cast<int>(_liquidInstances.size()))
            if (LiquidController* layer = _liquidInstances[index].Get()) reveals.push_back(layer->RevealHidden(color, true));
    }
    co_await engine::WhenAll(std::move(reveals));
}

void BottleController::SetSelected(bool selected) { SetSelectedAsync(selected).Forget(); }

// Stops a lift where it stands, without moving the bottle back or lowering its sorting order. The
// token is cancelled before the tween is killed, so a waiting SetSelectedAsync sees the
// cancellation and skips its final steps.
void BottleController::CancelSelection() {
    if (_selectionCts) _selectionCts->Cancel();
    _selectionCts.reset();
    _liftTween.Kill();
    _isSelected = false;
}

engine::Task<void> BottleController::SetSelectedAsync(bool selected) {
    // The older lift ends where it stands; its own token tells it not to finish.
    if (_selectionCts) _selectionCts->Cancel();
    _liftTween.Kill();
    _selectionCts = std::make_unique<engine::CancellationTokenSource>();
    // Kept as a local copy because a later call replaces _selectionCts while this one is still
    // waiting. The tween is copied below for the same reason.
    const engine::CancellationToken token = _selectionCts->Token();

    _isSelected = selected;
    // The target is measured from the rest position and not from where the bottle is now, so
    // repeated or interrupted selections do not add up.
    const engine::Vector3 target = selected ? _originalPosition + engine::Vector3{0, selectionLiftAmount, 0} : _originalPosition;
    if (selected) {
        SetSortingOrderBoost(pourSortingBoost);
        RaiseBottleStartsRising();
    } else {
        RaiseBottleStartsLowering();
    }
    engine::Transform& t = GetTransform();
    _liftTween = engine::Tweens::To([&t] { return t.Position(); }, [&t](engine::Vector3 p) { t.SetPosition(p); }, target, SelectionLiftDuration())
                     .SetEase(selectionLiftEase)
                     .SetLink(GetGameObject());
    const engine::Tween lift = _liftTween;
    co_await lift.AwaitCompletion();
    if (token.IsCancellationRequested()) co_return;
    t.SetPosition(target);
    // The boost is dropped only once the bottle is down, which keeps it in front of its neighbours
    // on the way.
    if (!selected) SetSortingOrderBoost(0);
}

// Takes the present place as the new rest position, to be called after the bottle has been moved.
// For a selected bottle the full lift is subtracted (y 2.3 becomes 2.0 with a lift of 0.3), which
// presumes that the lift has finished.
void BottleController::UpdateOriginalPosition() {
    engine::Vector3 position = GetTransform().Position();
    if (_isSelected) position.y -= selectionLiftAmount;
    _originalPosition = position;
    _originalRotation = GetTransform().Rotation();
}

// Looks the component up at each call and treats a disabled one as absent. IsReceivingPour does
// not use this but the pointer given to SetMultiPourReceiver.
liquidsort::MultiPourReceiver* BottleController::PourReceiver() const {
    auto* receiver = GetComponent<liquidsort::MultiPourReceiver>();
    return receiver && receiver->Enabled() ? receiver : nullptr;
}

// Returns at once when a pour is already running, and onComplete is not called then. With a
// replacement animation set no session is opened.
engine::Task<void> BottleController::ExecutePourAnimationAsync(BottleController& destination, int pourCount, std::function<void()> onComplete) {
    if (_isPouring) co_return;
    CancelSelection();
    std::shared_ptr<PourSession> session;
    if (!_pourAnimation)
        if (liquidsort::MultiPourReceiver* receiver = destination.PourReceiver()) session = receiver->CreateSession(*this, pourCount);
    co_await RunPourAsync(engine::Ref<BottleController>(&destination), pourCount, std::move(session), std::move(onComplete));
}

void BottleController::StartPourAnimation(BottleController& destination, std::shared_ptr<PourSession> session, std::function<void()> onComplete) {
    if (_isPouring) {
        // The session would otherwise hold the destination's layers for ever.
        if (session)
            if (liquidsort::MultiPourReceiver* receiver = destination.PourReceiver()) receiver->OnSessionFillComplete(*session);
        return;
    }
    CancelSelection();
    // Read in a statement of its own because the session is moved in the call below, and the order
    // in which arguments are evaluated is not fixed.
    const int pourCount = session ? session->PourCount : 0;
    RunPourAsync(engine::Ref<BottleController>(&destination), pourCount, std::move(session), std::move(onComplete)).Forget();
}

// Runs one pour and restores the bottle however it ends. An exception is stored first, so the same
// clean-up and callback follow success and failure, and is thrown on to the awaiting caller at the
// end.
engine::Task<void> BottleController::RunPourAsync(engine::Ref<BottleController> destination, int pourCount, std::shared_ptr<PourSession> session,
                                                  std::function<void()> onComplete) {
    _isPouring = true;
    SetSortingOrderBoost(pourSortingBoost);
    std::exception_ptr failure;
    try {
        BottleController* target = destination.Get();
        if (!target) throw std::logic_error("BottleController: the pour's destination is gone");
        // The copy keeps the function object alive during the wait, even if SetPourAnimation
        // replaces the member meanwhile.
        if (const PourAnimation animation = _pourAnimation) {
            co_await animation(*this, *target, pourCount);
        } else {
            if (!session) throw std::logic_error("BottleController: " + target->GetGameObject().Name() + " has no pour receiver to pour into");
            PourAnimationController pour(*this, *target, std::move(session));
            co_await pour.ExecuteAsync();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Whatever ended the pour, the bottle goes back to rest.
    GetTransform().SetPosition(_originalPosition);
    GetTransform().SetRotation(_originalRotation);
    SetSortingOrderBoost(0);
    // Cleared before the callback, so that onComplete can start the next pour from this bottle.
    _isPouring = false;
    if (onComplete) onComplete();
    if (failure) std::rethrow_exception(failure);
}

// Rotates a local offset about z, counterclockwise for positive degrees: (0, 2.5) turned by 90
// becomes (-2.5, 0). The object's scale is not applied.
engine::Vector3 BottleController::Turned(engine::Vector2 local, float degrees) const {
    const float radians = MathUtils::Radians(degrees), c = std::cos(radians), s = std::sin(radians);
    return {c * local.x - s * local.y, s * local.x + c * local.y, 0};
}

engine::Vector3 BottleController::GetNeckWorldPosition() const {
    return GetTransform().Position() + Turned(neckOffset, GetTransform().Rotation());
}

// Maps the ratio linearly between the bottom and top of the liquid, then follows the bottle's
// tilt. With the default heights of -1.5 and 2, a ratio of 0.5 lies at a local y of 0.25. Ratios
// outside 0 to 1 are clamped.
engine::Vector3 BottleController::GetLiquidSurfaceWorldPosition(float fillRatio) const {
    const float y = liquidBottomY + std::clamp(fillRatio, 0.0f, 1.0f) * (liquidTopY - liquidBottomY);
    return GetTransform().Position() + Turned({0, y}, GetTransform().Rotation());
}

// Same height as the surface point plus the curve depth scaled by the sprite height, 0.07 with the
// defaults.
engine::Vector3 BottleController::GetSurfaceCenterWorldPosition(float fillRatio) const {
    const float y = liquidBottomY + std::clamp(fillRatio, 0.0f, 1.0f) * (liquidTopY - liquidBottomY) + liquidCurveDepth * liquidSpriteHeight;
    return GetTransform().Position() + Turned({0, y}, GetTransform().Rotation());
}

// A bottle left of the destination turns clockwise, hence the negative angle; one to its right, or
// at the same x, turns the other way.
float BottleController::CalculatePourRotation(const BottleController& destination, float fillRatio) const {
    const float angle = pourAngleCurve.Evaluate(fillRatio);
    return GetTransform().Position().x < destination.GetTransform().Position().x ? -angle : angle;
}

// Works backwards from the destination's neck: the bottle's place is the wanted exit point minus
// the turned exit offset. With the defaults, a bottle on the left at -90 degrees has an exit
// offset of (2.3, -0.3), so it stands 2.5 left of the neck and 0.6 above it. The side comes from
// the present x, as in CalculatePourRotation, so both have to be asked while the bottle is on the
// same side.
engine::Vector3 BottleController::CalculatePourPosition(const BottleController& destination, float pourRotation) const {
    const float side = GetTransform().Position().x < destination.GetTransform().Position().x ? -1.0f : 1.0f;
    const engine::Vector3 exit = Turned({neckOffset.x - side * pourExitOffset.x, neckOffset.y + pourExitOffset.y}, pourRotation);
    const engine::Vector3 neck = destination.GetNeckWorldPosition();
    return {neck.x + side * pourNeckOffset.x - exit.x, neck.y + pourNeckOffset.y - exit.y, _originalPosition.z + pourNeckOffset.z};
}

// Sets the order from the recorded base, so boosts replace one another and 0 restores the
// original. Without a sorting group nothing happens.
void BottleController::SetSortingOrderBoost(int boost) {
    if (engine::SortingGroup* group = _sortingGroup.Get()) group->SetSortingOrder(_originalSortingOrder + boost);
}

void BottleController::ShowStreamConnector(engine::Color color, bool isLeftDirection) {
    engine::SpriteRenderer* connector = (isLeftDirection ? streamConnectorLeft : streamConnectorRight).Get();
    if (!connector) return;
    connector->SetColor(color);
    connector->GetGameObject().SetActive(true);
}

void BottleController::HideStreamConnector() {
    if (auto* left = streamConnectorLeft.Get()) left->GetGameObject().SetActive(false);
    if (auto* right = streamConnectorRight.Get()) right->GetGameObject().SetActive(false);
}

// Looks up the whole pour's length by unit count. Counts past the end of the ramp use its last
// entry, so 5 units take 46 frames with the defaults.
float BottleController::GetPourDuration(int pourCount) const {
    if (pourCount < 1 || pourFrameRamp.empty()) return 0;
    const size_t index = std::min(static_cast<size_t>(pourCount), pourFrameRamp.size()) - 1;
    return AnimationFrameUtils::FramesToSeconds(pourFrameRamp[index]);
}

// Counted in units and shorter the fuller the bottle is: the gap, the free units and one more. One
// unit in a bottle of four gives 1 + 3 + 1 = 5.
float BottleController::GetStreamDistance() const { return pourGapUnits + static_cast<float>(maxCapacity - UnitCount() + 1); }

float BottleController::GetStreamTravelDuration() const { return GetStreamDistance() * StreamSpeed(); }

// What is left of the pour once the stream has arrived: 2 units take 35 frames, less 5 of travel,
// which leaves 30. Nothing is clamped, so the ramp entry has to be longer than the travel time.
float BottleController::GetDrainFillDuration(int pourCount) const { return GetPourDuration(pourCount) - GetStreamTravelDuration(); }

// Adds one stream step for each poured unit, so the example of 30 frames and 2 units gives 32.
float BottleController::GetDrainDuration(int pourCount) const {
    return GetDrainFillDuration(pourCount) + static_cast<float>(pourCount) * StreamSpeed();
}

// The distance left after the poured units have raised the level: 5 - 2 = 3 frames in the same
// example. Together with GetDrainDuration this makes up the whole pour, 32 + 3 = 35, as long as
// both are asked with the same contents.
float BottleController::GetStreamRecedeDuration(int pourCount) const {
    return (GetStreamDistance() - static_cast<float>(pourCount)) * StreamSpeed();
}

}  // namespace parlor::liquidsort
