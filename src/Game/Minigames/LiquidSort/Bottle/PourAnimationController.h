#pragma once

#include <memory>

#include "Game/Minigames/LiquidSort/Bottle/PourEventArgs.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace parlor::liquidsort {

class BottleController;
class MultiPourReceiver;
class PourSession;

// Runs one pour on screen: the source moves and tilts to the destination's neck, a stream falls,
// the source's top layers drain one by one while it tilts further, the destination's receiver
// fills, the stream recedes and the source returns. It changes no game state; the source's
// controller makes it, awaits it once and puts the bottle back to rest afterwards.
class PourAnimationController {
public:
    PourAnimationController(BottleController& source, BottleController& destination, std::shared_ptr<PourSession> session);

    // Ends after the source's PourCompleted. Fails with OperationCanceledException when a bottle is
    // destroyed meanwhile.
    engine::Task<void> ExecuteAsync();
    engine::Task<void> MoveToPositionAsync();
    engine::Task<void> PourLiquidAsync();
    engine::Task<void> ReturnToPositionAsync();
    // The drain of the units from sourceStartLayers down to targetLayerCount, with the tilt alongside.
    engine::Sequence CreateDrainSequence(int sourceStartLayers, int targetLayerCount, float duration, bool isLeftDirection);

    // The session's stream; each does nothing without one, and a missing stream counts as arrived.
    void ShowStream(engine::Color color);
    void BeginStreamExtend(float fillRatio, float duration);
    void BeginStreamRetract(float fillRatio, float duration);
    float GetStreamWorldSurfaceY(float fillRatio) const;
    bool HasStreamReachedTarget() const;

    // The lower lip of the tilted source in its own frame.
    engine::Vector3 ExitPoint() const;
    bool IsLeftDirection() const { return _isLeftDirection; }
    engine::Vector3 PourPosition() const { return _pourPos; }
    float PourRotation() const { return _pourRot; }

private:
    BottleController& Source() const;
    BottleController& Destination() const;
    // Throws OperationCanceledException once either bottle is gone.
    void EnsureBottlesAlive() const;
    MultiPourReceiver* Receiver() const;
    // Exactly at the end of a move, the layers following.
    void SettleAt(engine::Vector3 position, float rotation) const;
    void MoveTimeline(engine::Vector3 position, float rotation, float duration, bool showMarkersAtEnd, engine::Sequence& timeline) const;

    engine::Ref<BottleController> _source;
    engine::Ref<BottleController> _destination;
    std::shared_ptr<PourSession> _session;
    int _pourCount;
    engine::Color _pourColor;
    engine::Vector3 _startPos;
    float _startRot;
    bool _isLeftDirection;
    float _pourRot;
    engine::Vector3 _pourPos;
    PourEventArgs _baseArgs;
};

}  // namespace parlor::liquidsort
