#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Game/Minigames/LiquidSort/Bottle/IPourReceiver.h"
#include "Game/Minigames/LiquidSort/Bottle/PourSession.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
}

namespace parlor::liquidsort {

class BottleController;
class LiquidController;
class PooledSplashVFX;
class PourStreamController;

// The destination's side of every pour into its bottle: a session per incoming pour, each lent a
// stream and a splash from the receiver's pools; once streams land, one shared surface climbs at
// the flowing sessions' summed rates and fills their layers. While sessions are active the bottle
// leaves its layers to the receiver.
class MultiPourReceiver : public engine::Component, public IPourReceiver {
public:
    static constexpr float SurfaceCompletionEpsilon = 0.001f;

    // Set by the object template.
    int initialPoolSize = 2;
    std::string streamPrefab;
    std::string splashVFXPrefab;
    engine::Ref<engine::GameObject> visualContainer;  // made when unset

    BottleController* Bottle() const { return _bottle.Get(); }

    std::shared_ptr<PourSession> CreateSession(BottleController& source, int pourCount);
    std::shared_ptr<PourSession> GetSession(PourSessionId id) const;
    void OnSessionDrainComplete(PourSession& session);
    void BeginSessionFlow(PourSession& session);
    void OnSessionFillComplete(PourSession& session);
    bool CanAcceptPour(const BottleController* source) const;
    int GetAvailablePourCount(const BottleController* source) const;

    int ActiveSessionCount() const { return static_cast<int>(_activeSessions.size()); }
    bool HasActiveSessions() const override { return !_activeSessions.empty(); }
    bool HasFlowingSessions() const { return !_flowingSessions.empty(); }
    int PendingFillUnits() const override { return _pendingFillUnits; }
    engine::Color CurrentIncomingColor() const override { return _currentIncomingColor; }
    float CurrentSurfaceRatio() const { return _currentSurfaceRatio; }
    float TargetSurfaceRatio() const { return _targetSurfaceRatio; }
    float BaseSurfaceRatio() const { return _baseSurfaceRatio; }

    // Every visual the pools ever made, and those idle now.
    size_t StreamCount() const { return _allStreams.size(); }
    size_t SplashCount() const { return _allSplashes.size(); }
    size_t IdleStreamCount() const { return _streamPool.size(); }
    size_t IdleSplashCount() const { return _splashPool.size(); }

    engine::Signal<PourSession&>& SessionStarted() { return _sessionStarted; }
    engine::Signal<PourSession&>& SessionCompleted() { return _sessionCompleted; }
    engine::Signal<PourSession&>& FlowStarted() { return _flowStarted; }

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    template <class Visual>
    Visual* MakeVisual(const std::string& prefab, std::vector<engine::Ref<Visual>>& made);
    // The oldest idle visual, or a new one when none is idle, switched on and acquired.
    template <class Visual>
    Visual* Lend(std::deque<engine::Ref<Visual>>& idle, Visual* (MultiPourReceiver::*make)());
    PourStreamController* MakeStream();
    PooledSplashVFX* MakeSplash();
    PourStreamController* AcquireStream();
    PooledSplashVFX* AcquireSplash();
    void ReleaseStream(PourStreamController* stream);
    void ReleaseSplash(PooledSplashVFX* splash);
    void RecycleFadedSplashes();
    void UpdateFillLayers();
    void CompleteCycle();
    bool IsActiveSession(const PourSession& session) const;

    engine::Ref<BottleController> _bottle;
    std::unordered_map<PourSessionId, std::shared_ptr<PourSession>> _activeSessions;
    std::vector<PourSession*> _flowingSessions;
    std::vector<engine::Ref<LiquidController>> _fillLayers;
    float _baseSurfaceRatio = 0;
    float _targetSurfaceRatio = 0;
    float _currentSurfaceRatio = 0;
    int _pendingFillUnits = 0;
    engine::Color _currentIncomingColor = engine::Color::Clear();

    std::deque<engine::Ref<PourStreamController>> _streamPool;
    std::deque<engine::Ref<PooledSplashVFX>> _splashPool;
    std::vector<engine::Ref<PourStreamController>> _allStreams;
    std::vector<engine::Ref<PooledSplashVFX>> _allSplashes;
    std::vector<engine::Ref<PooledSplashVFX>> _activeSplashes;
    std::vector<engine::Ref<PooledSplashVFX>> _fadingSplashes;
    std::vector<PourSession*> _sessionsToEndCache;

    engine::Signal<PourSession&> _sessionStarted;
    engine::Signal<PourSession&> _sessionCompleted;
    engine::Signal<PourSession&> _flowStarted;
};

}  // namespace parlor::liquidsort
