#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class SortingGroup;
class SpriteRenderer;
}

namespace parlor::liquidsort {

class BottleVFXController;
class DrainEventArgs;
class FillEventArgs;
class IPourReceiver;
class LiquidController;
class MultiPourReceiver;
class PourEventArgs;
class PourSession;
class WaveController;

// The drawn bottle: its visible contents (colour and hidden flag of each unit, bottom first), one
// liquid layer per unit, the selection lift, the pour geometry and timing. It holds no game rule:
// the bottle widget mirrors the level model into it. Durations are frames at 60 a second.
class BottleController : public engine::Component {
public:
    // Replaces the whole pour (its session and animation) once the controller has cancelled the
    // lift and raised the bottle; without one the pour animation runs into the destination's receiver.
    using PourAnimation = std::function<engine::Task<void>(BottleController& source, BottleController& destination, int pourCount)>;

    // A layer whose fill is not above this counts as invisible.
    static constexpr float LiquidVisibilityThreshold = 0.001f;
    static constexpr int SortingOrderBase = 10;

    // Set by the object template.
    std::string liquidPrefab;  // template key of one layer
    engine::Ref<engine::GameObject> liquidContainer;
    engine::Ref<engine::SpriteRenderer> streamConnectorLeft;
    engine::Ref<engine::SpriteRenderer> streamConnectorRight;
    engine::Ref<WaveController> waveController;
    engine::Ref<BottleVFXController> vfxController;

    int maxCapacity = 4;
    float fillStep = 0.25f;
    float liquidSpriteHeight = 1;
    float liquidSpriteWidth = 1;
    engine::Vector2 liquidSpriteCenter{0, 0};
    static constexpr float DefaultSelectionLift = 0.3f;
    float selectionLiftAmount = DefaultSelectionLift;
    int selectionLiftFrames = 12;
    engine::Ease selectionLiftEase = engine::Ease::OutQuad;
    int pourMoveFrames = 18;
    int pourReturnFrames = 15;
    std::vector<int> pourFrameRamp{25, 35, 42, 46};  // whole pour for 1, 2, 3, 4 units
    int streamSpeedFrames = 1;
    float pourGapUnits = 1;
    engine::AnimationCurve pourAngleCurve = DefaultPourAngleCurve();  // degrees over the fill ratio
    engine::Ease pourRotationEase = engine::Ease::InOutQuad;
    engine::Vector2 neckOffset{0, 2.5f};
    engine::Vector2 pourExitOffset{0.3f, -0.2f};
    engine::Vector3 pourNeckOffset{0.2f, 0.3f, -0.5f};
    float liquidCurveDepth = 0.07f;
    float liquidBottomY = -1.5f;
    float liquidTopY = 2;
    engine::EaseFunction pourMoveCurve = [](float t) { return t * t * (3 - 2 * t); };
    int pourSortingBoost = 100;

    static engine::AnimationCurve DefaultPourAngleCurve();

    // The receiver on the same object (it outlives no bottle); none on a bottle never poured into.
    void SetMultiPourReceiver(IPourReceiver* receiver) { _multiPourReceiver = receiver; }
    IPourReceiver* MultiPourReceiver() const { return _multiPourReceiver; }
    // The enabled receiver component on this bottle, which opens the sessions of pours into it.
    liquidsort::MultiPourReceiver* PourReceiver() const;
    BottleVFXController* VFXController() const { return vfxController.Get(); }
    void SetPourAnimation(PourAnimation animation) { _pourAnimation = std::move(animation); }

    bool IsReceivingPour() const;
    float PourMoveDuration() const;
    float PourReturnDuration() const;
    float SelectionLiftDuration() const;
    float StreamSpeed() const;
    bool IsPouring() const { return _isPouring; }
    engine::Vector3 OriginalPosition() const { return _originalPosition; }
    float OriginalRotation() const { return _originalRotation; }

    // Contents, bottom first; the two lists always have the same length.
    const std::vector<engine::Color>& LiquidColors() const { return _liquidColors; }
    const std::vector<bool>& LiquidStates() const { return _liquidStates; }
    int UnitCount() const { return static_cast<int>(_liquidColors.size()); }
    // fillStep × units.
    float FillRatio() const { return fillStep * static_cast<float>(_liquidColors.size()); }
    // The layers, bottom first (null for one destroyed from outside).
    std::vector<LiquidController*> LiquidLayers() const;
    int VisibleTopIndex() const { return _cachedVisibleTopIndex; }

    // Set-up and contents.
    void Init();
    void AddLiquid(engine::Color color, bool isHidden, int count);
    void RemoveTopLiquid(int count);
    // Empties the contents only: the layers stay until the next rebuild.
    void Clear();
    bool HasSpace() const { return UnitCount() < maxCapacity; }
    bool IsEmpty() const { return _liquidColors.empty(); }
    bool IsFull() const { return UnitCount() >= maxCapacity; }
    engine::Color GetTopColor() const;
    int GetTopColorCount() const;
    engine::Color GetTopColorIncludingPending() const;
    // Red, green and blue approximately equal; alpha is not compared.
    static bool ColorsMatch(engine::Color a, engine::Color b);
    LiquidController* GetTopLiquidLayer() const;
    float GetCumulativeFill(int layerCount) const { return fillStep * static_cast<float>(layerCount); }
    // Appends a visible unit and its layer, an empty band on top of the unit below when
    // initialFillAmount is negative. Does not check the capacity.
    LiquidController* PrepareFillLayer(engine::Color color, float initialFillAmount, bool updateEllipse);
    void DestroyLiquidLayer(LiquidController* layer);
    // Drops the top colour and hidden flag only.
    void RemoveTopLiquidLogical();
    void EnableHiddenSprites(bool isEnabled);
    engine::Task<void> AddLiquidInPlaceAsync(engine::Color color, bool isHidden, int count, float duration);
    engine::Task<void> RemoveTopLiquidInPlaceAsync(int count, float duration);
    engine::Task<void> RevealTopItem(engine::Color color, int count);
    engine::Task<void> RevealItem(engine::Color color, int index);

    // Rebuilds the layers from the contents.
    void UpdateVisuals();
    void UpdateEllipseVisibility(bool forceUpdate);
    // The per-frame layer pass: waves and ellipses (the pour runs it while it moves the bottle).
    void UpdateLiquidLayers();

    // Selection.
    void SetSelected(bool selected);
    engine::Task<void> SetSelectedAsync(bool selected);
    void CancelSelection();
    bool IsSelected() const { return _isSelected; }
    void UpdateOriginalPosition();

    // Pouring and geometry.
    // The game's pour: a session on the destination's receiver, then the pour animation. Fails
    // (after putting the bottle back to rest) when the destination has no enabled receiver.
    engine::Task<void> ExecutePourAnimationAsync(BottleController& destination, int pourCount, std::function<void()> onComplete);
    // A pour with a session the caller made on the destination's receiver, started without waiting;
    // while this bottle pours it is ignored and the session closed.
    void StartPourAnimation(BottleController& destination, std::shared_ptr<PourSession> session, std::function<void()> onComplete);
    engine::Vector3 GetNeckWorldPosition() const;
    engine::Vector3 GetLiquidSurfaceWorldPosition(float fillRatio) const;
    engine::Vector3 GetLiquidSurfaceWorldPosition() const { return GetLiquidSurfaceWorldPosition(FillRatio()); }
    engine::Vector3 GetSurfaceCenterWorldPosition(float fillRatio) const;
    engine::Vector3 GetSurfaceCenterWorldPosition() const { return GetSurfaceCenterWorldPosition(FillRatio()); }
    // Degrees about z.
    float CalculatePourRotation(const BottleController& destination, float fillRatio) const;
    engine::Vector3 CalculatePourPosition(const BottleController& destination, float pourRotation) const;
    void SetSortingOrderBoost(int boost);
    void ShowStreamConnector(engine::Color color, bool isLeftDirection);
    void HideStreamConnector();

    // Timing in seconds, evaluated on the destination in its present state.
    float GetPourDuration(int pourCount) const;
    float GetStreamDistance() const;
    float GetStreamTravelDuration() const;
    float GetDrainFillDuration(int pourCount) const;
    float GetDrainDuration(int pourCount) const;
    float GetStreamRecedeDuration(int pourCount) const;

    engine::Signal<>& BottleStartsRising() { return _bottleStartsRising; }
    engine::Signal<>& BottleStartsLowering() { return _bottleStartsLowering; }
    void RaiseBottleStartsRising() { _bottleStartsRising.Emit(); }
    void RaiseBottleStartsLowering() { _bottleStartsLowering.Emit(); }

    // Events of a pour: the source's, then (StreamReachedSurface, FillStarted, FillCompleted) the destination's.
    engine::Signal<const PourEventArgs&>& PourStarting() { return _pourStarting; }
    engine::Signal<const PourEventArgs&>& PourPositionReached() { return _pourPositionReached; }
    engine::Signal<const DrainEventArgs&>& DrainStarted() { return _drainStarted; }
    engine::Signal<const DrainEventArgs&>& DrainCompleted() { return _drainCompleted; }
    engine::Signal<const FillEventArgs&>& StreamReachedSurface() { return _streamReachedSurface; }
    engine::Signal<const FillEventArgs&>& FillStarted() { return _fillStarted; }
    engine::Signal<const FillEventArgs&>& FillCompleted() { return _fillCompleted; }
    engine::Signal<const PourEventArgs&>& ReturnStarted() { return _returnStarted; }
    engine::Signal<const PourEventArgs&>& ReturnCompleted() { return _returnCompleted; }
    engine::Signal<const PourEventArgs&>& PourCompleted() { return _pourCompleted; }
    void RaisePourStarting(const PourEventArgs& args) { _pourStarting.Emit(args); }
    void RaisePourPositionReached(const PourEventArgs& args) { _pourPositionReached.Emit(args); }
    void RaiseDrainStarted(const DrainEventArgs& args) { _drainStarted.Emit(args); }
    void RaiseDrainCompleted(const DrainEventArgs& args) { _drainCompleted.Emit(args); }
    void RaiseStreamReachedSurface(const FillEventArgs& args) { _streamReachedSurface.Emit(args); }
    void RaiseFillStarted(const FillEventArgs& args) { _fillStarted.Emit(args); }
    void RaiseFillCompleted(const FillEventArgs& args) { _fillCompleted.Emit(args); }
    void RaiseReturnStarted(const PourEventArgs& args) { _returnStarted.Emit(args); }
    void RaiseReturnCompleted(const PourEventArgs& args) { _returnCompleted.Emit(args); }
    void RaisePourCompleted(const PourEventArgs& args) { _pourCompleted.Emit(args); }

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    LiquidController* CreateLayer();
    void DestroyLayerObject(LiquidController* layer);
    void SetFillsTowards(int first, int last, float value);
    engine::Task<void> RunPourAsync(engine::Ref<BottleController> destination, int pourCount, std::shared_ptr<PourSession> session,
                                    std::function<void()> onComplete);
    engine::Vector3 Turned(engine::Vector2 local, float degrees) const;

    std::vector<engine::Color> _liquidColors;
    std::vector<bool> _liquidStates;
    std::vector<engine::Ref<LiquidController>> _liquidInstances;
    size_t _cachedLayerCount = 0;
    int _cachedVisibleTopIndex = -1;
    bool _cachedWaveActive = false;

    bool _isSelected = false;
    std::unique_ptr<engine::CancellationTokenSource> _selectionCts;
    engine::Tween _liftTween;
    engine::Vector3 _originalPosition;
    float _originalRotation = 0;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    int _originalSortingOrder = 0;
    bool _isInitialized = false;
    bool _isPouring = false;

    IPourReceiver* _multiPourReceiver = nullptr;
    PourAnimation _pourAnimation;
    engine::Signal<> _bottleStartsRising;
    engine::Signal<> _bottleStartsLowering;
    engine::Signal<const PourEventArgs&> _pourStarting;
    engine::Signal<const PourEventArgs&> _pourPositionReached;
    engine::Signal<const DrainEventArgs&> _drainStarted;
    engine::Signal<const DrainEventArgs&> _drainCompleted;
    engine::Signal<const FillEventArgs&> _streamReachedSurface;
    engine::Signal<const FillEventArgs&> _fillStarted;
    engine::Signal<const FillEventArgs&> _fillCompleted;
    engine::Signal<const PourEventArgs&> _returnStarted;
    engine::Signal<const PourEventArgs&> _returnCompleted;
    engine::Signal<const PourEventArgs&> _pourCompleted;
};

}  // namespace parlor::liquidsort
