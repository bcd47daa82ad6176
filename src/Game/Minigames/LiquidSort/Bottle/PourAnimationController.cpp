/*
 * Plays one pour as a coroutine: the source moves and tilts, its layers drain while the stream
 * extends, the receiver takes over the rising surface once the stream lands, then the source goes
 * home and the fill is closed. The drain timeline is not awaited; it ends through its own
 * callback, and the coroutine keeps pace by durations taken from the destination. Bottles may
 * disappear during a wait, so they are fetched again after it, and a missing one ends the pour as
 * cancelled.
 */
#include "Game/Minigames/LiquidSort/Bottle/PourAnimationController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/DrainEventArgs.h"
#include "Game/Minigames/LiquidSort/Bottle/FillEventArgs.h"
#include "Game/Minigames/LiquidSort/Bottle/LiquidController.h"
#include "Game/Minigames/LiquidSort/Bottle/MultiPourReceiver.h"
#include "Game/Minigames/LiquidSort/Bottle/PourSession.h"
#include "Game/Minigames/LiquidSort/Bottle/PourStreamController.h"
#include "engine/async/Awaitables.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace parlor::liquidsort {

// Fixes the pose, count and colour for the whole pour. The null checks on the session let the
// initialisers run through to the throw in the body. Members are initialised in the order the
// class declares them, so _session has to be declared before the count and colour, _pourRot before
// _pourPos, and _baseArgs after the count and colour.
PourAnimationController::PourAnimationController(BottleController& source, BottleController& destination, std::shared_ptr<PourSession> session)
    : _source(&source),
      _destination(&destination),
      _session(std::move(session)),
      _pourCount(_session ? _session->PourCount : 0),
      _pourColor(_session ? _session->PourColor : source.GetTopColorIncludingPending()),
      _startPos(source.OriginalPosition()),
      _startRot(source.OriginalRotation()),
      _isLeftDirection(source.GetTransform().Position().x >= destination.GetTransform().Position().x),
      _pourRot(source.CalculatePourRotation(destination, source.FillRatio())),
      _pourPos(source.CalculatePourPosition(destination, _pourRot)),
      _baseArgs(source, destination, _pourCount, _pourColor) {
    if (!_session) throw std::invalid_argument("PourAnimationController: a pour needs its session");
}

// Throws instead of returning null, so a coroutine resumed after the bottle is gone unwinds as
// cancelled before it touches it.
BottleController& PourAnimationController::Source() const {
    BottleController* source = _source.Get();
    if (!source) throw engine::OperationCanceledException();
    return *source;
}

BottleController& PourAnimationController::Destination() const {
    BottleController* destination = _destination.Get();
    if (!destination) throw engine::OperationCanceledException();
    return *destination;
}

void PourAnimationController::EnsureBottlesAlive() const {
    Source();
    Destination();
}

MultiPourReceiver* PourAnimationController::Receiver() const { return Destination().GetComponent<MultiPourReceiver>(); }

// The offset is mirrored by side and left unrotated; the stream receives it along with the
// source's transform. With a neck x of 0 and an exit x of 0.2, a left pour gives -0.2 and a right
// one 0.2.
engine::Vector3 PourAnimationController::ExitPoint() const {
    const BottleController& source = Source();
    const float side = _isLeftDirection ? 1.0f : -1.0f;
    return {source.neckOffset.x - side * source.pourExitOffset.x, source.neckOffset.y + source.pourExitOffset.y, 0};
}

engine::Task<void> PourAnimationController::ExecuteAsync() {
    Source().RaisePourStarting(_baseArgs);
    co_await MoveToPositionAsync();
    Source().RaisePourPositionReached(_baseArgs);
    co_await PourLiquidAsync();
    // Held and awaited further down, so closing the fill does not wait for the bottle to get home,
    // yet PourCompleted comes after both.
    engine::Task<void> returning = ReturnToPositionAsync();

    // The stream's recede, with the units just poured counted in.
    BottleController& destination = Destination();
    const int k = _pourCount;
    const float wait = destination.GetPourDuration(k) - (destination.GetDrainFillDuration(k) + static_cast<float>(k) * destination.StreamSpeed());
    // Cut down to whole thousandths, so 0.1237 waits 0.123; a zero or negative remainder is
    // skipped.
    if (wait > 0) co_await engine::Delay(std::floor(wait * 1000) / 1000);

    BottleController& target = Destination();
    // StartLayerIndex is set by BeginSessionFlow, so the fill starts from the units present when
    // the stream landed: index 2 with a step of 0.25 gives 0.5.
    const FillEventArgs filled(_baseArgs, target.fillStep * static_cast<float>(_session->StartLayerIndex));
    target.RaiseFillCompleted(filled);
    if (MultiPourReceiver* receiver = Receiver()) receiver->OnSessionFillComplete(*_session);

    co_await returning;
    Source().RaisePourCompleted(_baseArgs);
}

void PourAnimationController::MoveTimeline(engine::Vector3 position, float rotation, float duration, bool showMarkersAtEnd,
                                           engine::Sequence& timeline) const {
    BottleController& source = Source();
    // The callbacks hold references by value and check them, since the bottle can go while the
    // timeline is running.
    engine::Ref<engine::Transform> transform(&source.GetTransform());
    engine::Ref<BottleController> bottle = _source;
    engine::Tween move = engine::Tweens::To([transform] { return transform ? transform->Position() : engine::Vector3{}; },
                                            [transform](engine::Vector3 p) {
                                                if (transform) transform->SetPosition(p);
                                            },
                                            position, duration)
                             .SetEase(source.pourMoveCurve);
    engine::Tween turn = engine::Tweens::To([transform] { return transform ? transform->Rotation() : 0.0f; },
                                            [transform](float degrees) {
                                                if (transform) transform->SetRotation(degrees);
                                            },
                                            rotation, duration)
                             .SetEase(source.pourMoveCurve);
    timeline.Append(move).Join(turn);
    if (showMarkersAtEnd)
        timeline.AppendCallback([bottle] {
            if (bottle) bottle->EnableHiddenSprites(true);
        });
    // The liquid surface depends on the bottle's angle, so the layers are refreshed as it turns.
    timeline.OnUpdate([bottle] {
        if (bottle) bottle->UpdateLiquidLayers();
    });
    timeline.SetLink(source.GetGameObject());
}

// Puts the bottle on the exact end pose, whatever the last tween step left, and refreshes the
// liquid for it.
void PourAnimationController::SettleAt(engine::Vector3 position, float rotation) const {
    BottleController& source = Source();
    source.GetTransform().SetPosition(position);
    source.GetTransform().SetRotation(rotation);
    source.UpdateLiquidLayers();
}

engine::Task<void> PourAnimationController::MoveToPositionAsync() {
    engine::Ref<BottleController> bottle = _source;
    engine::Sequence timeline = engine::Tweens::Sequence();
    // The return timeline switches these back on at its end, through showMarkersAtEnd.
    timeline.AppendCallback([bottle] {
        if (bottle) bottle->EnableHiddenSprites(false);
    });
    MoveTimeline(_pourPos, _pourRot, Source().PourMoveDuration(), false, timeline);
    co_await timeline.AwaitCompletion();
    SettleAt(_pourPos, _pourRot);
}

engine::Task<void> PourAnimationController::PourLiquidAsync() {
    BottleController& source = Source();
    BottleController& destination = Destination();
    // Read before the drain starts, since its callbacks remove units from the source.
    const int sourceUnits = source.UnitCount(), destinationUnits = destination.UnitCount(), k = _pourCount;
    const float travel = destination.GetStreamTravelDuration();
    const float drain = destination.GetDrainDuration(k);
    // StreamSpeed acts as time per unit of distance: a distance of 6, two units and 0.1 give (6 -
    // 2) × 0.1 = 0.4.
    const float recede = (destination.GetStreamDistance() - static_cast<float>(k)) * destination.StreamSpeed();
    const float endRatio = destination.fillStep * static_cast<float>(destinationUnits + k);

    const DrainEventArgs drained(_baseArgs, source.fillStep * static_cast<float>(sourceUnits));
    const FillEventArgs filling(_baseArgs, destination.fillStep * static_cast<float>(destinationUnits));
    source.RaiseDrainStarted(drained);

    ShowStream(_pourColor);
    BeginStreamExtend(destination.fillStep * static_cast<float>(destinationUnits), travel);
    if (PourStreamController* stream = _session->Stream.Get()) stream->AttachSource(source.GetTransform(), ExitPoint(), _isLeftDirection);

    engine::Sequence timeline = CreateDrainSequence(sourceUnits, sourceUnits - k, drain, _isLeftDirection);
    engine::Ref<BottleController> sourceRef = _source, destinationRef = _destination;
    std::shared_ptr<PourSession> session = _session;
    // Captures no this, as nothing awaits the timeline. The shared session keeps the check on
    // Stream valid: OnSessionFillComplete clears that handle, so a late callback cannot retract a
    // stream already back in the pool.
    timeline.OnComplete([sourceRef, destinationRef, session, endRatio, recede, drained] {
        if (!sourceRef || !destinationRef) return;
        if (PourStreamController* stream = session->Stream.Get())
            stream->BeginRetract(destinationRef->GetSurfaceCenterWorldPosition(endRatio).y, recede);
        sourceRef->RaiseDrainCompleted(drained);
        if (auto* receiver = destinationRef->GetComponent<MultiPourReceiver>()) receiver->OnSessionDrainComplete(*session);
    });

    // A lost bottle ends the wait too, so that the check below can cancel the pour instead of
    // leaving it waiting for a stream that may not arrive.
    co_await engine::WaitUntil([this] { return !_source || !_destination || HasStreamReachedTarget(); });
    EnsureBottlesAlive();
    BottleController& target = Destination();
    target.RaiseStreamReachedSurface(filling);
    target.RaiseFillStarted(filling);
    if (MultiPourReceiver* receiver = Receiver()) receiver->BeginSessionFlow(*_session);

    // The drain began together with the stream, so its travel time is taken off: a drain of 1 and
    // a travel of 0.3 leave 0.7.
    if (drain - travel > 0) co_await engine::Delay(drain - travel);
    EnsureBottlesAlive();
}

engine::Sequence PourAnimationController::CreateDrainSequence(int sourceStartLayers, int targetLayerCount, float duration, bool isLeftDirection) {
    BottleController& source = Source();
    engine::Sequence timeline = engine::Tweens::Sequence();
    timeline.SetLink(source.GetGameObject());
    const int units = sourceStartLayers - targetLayerCount;
    // Also keeps the division by units below from meeting zero.
    if (units <= 0) return timeline;

    engine::Ref<BottleController> bottle = _source, destination = _destination;
    const engine::Color color = _pourColor;
    const float step = source.fillStep, perUnit = duration / static_cast<float>(units);
    // The layer draining now; the next one down once it is gone.
    auto current = std::make_shared<engine::Ref<LiquidController>>(source.GetTopLiquidLayer());
    // Draining 3 to 1 with a step of 0.25 appends 0.75 to 0.5, then 0.5 to 0.25, with a removal
    // after each.
    for (int b = sourceStartLayers; b > targetLayerCount; --b) {
        const bool lastOfBottle = targetLayerCount == 0 && b == 1;
        if (lastOfBottle)
            timeline.AppendCallback([bottle, color, isLeftDirection] {
                if (bottle) bottle->ShowStreamConnector(color, isLeftDirection);
            });
        timeline.Append(engine::Tweens::Float(step * static_cast<float>(b), step * static_cast<float>(b - 1), perUnit,
                                              [current](float fill) {
                                                  if (LiquidController* layer = current->Get()) {
                                                      layer->fillAmount = fill;
                                                      layer->ForceUpdate();
                                                  }
                                              })
                            .SetEase(engine::Ease::Linear));
        // The shared slot is refilled after the removal, so the next tween, though built
        // beforehand, drives the layer below.
        timeline.AppendCallback([bottle, current] {
            if (!bottle) return;
            bottle->DestroyLiquidLayer(current->Get());
            bottle->RemoveTopLiquidLogical();
            *current = bottle->GetTopLiquidLayer();
        });
        if (lastOfBottle)
            timeline.AppendCallback([bottle] {
                if (bottle) bottle->HideStreamConnector();
            });
    }

    const float startAngle = source.pourAngleCurve.Evaluate(step * static_cast<float>(sourceStartLayers));
    const float endAngle = source.pourAngleCurve.Evaluate(step * static_cast<float>(targetLayerCount));
    std::shared_ptr<PourSession> session = _session;
    const engine::Vector3 exit = ExitPoint();
    // Inserted at time 0 to run alongside the unit tweens, which add up to the same duration.
    timeline.Insert(0, engine::Tweens::Float(0, 1, duration,
                                             [bottle, destination, session, startAngle, endAngle, isLeftDirection, exit](float t) {
                                                 if (!bottle || !destination) return;
                                                 // The clamp holds the angle between its ends if the
                                                 // ease overshoots. From 40 to 60 at t 0.5 it is 50,
                                                 // and a right pour negates it to -50.
                                                 const float angle = startAngle + std::clamp(t, 0.0f, 1.0f) * (endAngle - startAngle);
                                                 const float rotation = isLeftDirection ? angle : -angle;
                                                 engine::Transform& transform = bottle->GetTransform();
                                                 transform.SetRotation(rotation);
                                                 // Position follows from the rotation just set, and
                                                 // the liquid and stream come last because they
                                                 // depend on the new pose.
                                                 transform.SetPosition(bottle->CalculatePourPosition(*destination, rotation));
                                                 bottle->UpdateLiquidLayers();
                                                 if (PourStreamController* stream = session->Stream.Get()) stream->UpdateSource(transform, exit);
                                             })
                           .SetEase(source.pourRotationEase));
    return timeline;
}

void PourAnimationController::ShowStream(engine::Color color) {
    if (PourStreamController* stream = _session->Stream.Get()) stream->Show(color, Destination().GetTransform());
}

float PourAnimationController::GetStreamWorldSurfaceY(float fillRatio) const {
    return Destination().GetSurfaceCenterWorldPosition(fillRatio).y;
}

void PourAnimationController::BeginStreamExtend(float fillRatio, float duration) {
    if (PourStreamController* stream = _session->Stream.Get()) stream->BeginExtend(GetStreamWorldSurfaceY(fillRatio), duration);
}

void PourAnimationController::BeginStreamRetract(float fillRatio, float duration) {
    if (PourStreamController* stream = _session->Stream.Get()) stream->BeginRetract(GetStreamWorldSurfaceY(fillRatio), duration);
}

// A session without a stream counts as landed, so the pour goes on without the visual instead of
// waiting for ever.
bool PourAnimationController::HasStreamReachedTarget() const {
    const PourStreamController* stream = _session->Stream.Get();
    return !stream || stream->HasReachedTarget();
}

// A source lost on the way home throws in SettleAt, so ReturnCompleted is not raised for it.
engine::Task<void> PourAnimationController::ReturnToPositionAsync() {
    Source().RaiseReturnStarted(_baseArgs);
    engine::Sequence timeline = engine::Tweens::Sequence();
    MoveTimeline(_startPos, _startRot, Source().PourReturnDuration(), true, timeline);
    co_await timeline.AwaitCompletion();
    SettleAt(_startPos, _startRot);
    Source().RaiseReturnCompleted(_baseArgs);
}

}  // namespace parlor::liquidsort
