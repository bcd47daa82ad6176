/*
 * Runs the receiving end of pours into one bottle. CreateSession reserves the units and lends
 * visuals; BeginSessionFlow adds the layers and joins the session to the current cycle; Update
 * then raises the shared surface until CompleteCycle snaps it to the target. OnSessionFillComplete
 * hands the stream back and drops the session, so a session can have stopped flowing and still be
 * active. The active map owns the sessions, while the flow list holds bare pointers and must lose
 * a session first.
 */
#include "Game/Minigames/LiquidSort/Bottle/MultiPourReceiver.h"

#include <algorithm>
#include <stdexcept>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/LiquidController.h"
#include "Game/Minigames/LiquidSort/Bottle/PooledSplashVFX.h"
#include "Game/Minigames/LiquidSort/Bottle/PourStreamController.h"
#include "Game/Minigames/LiquidSort/Bottle/WaveController.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace parlor::liquidsort {

namespace {
constexpr float LandingWaveIntensity = 0.7f;
}  // namespace

void MultiPourReceiver::Awake() {
    _bottle = GetComponent<BottleController>();
    if (!_bottle) {
        ELog::LogError("[MultiPourReceiver] No BottleController found on " + GetGameObject().Name());
        SetEnabled(false);
        return;
    }
    if (!_bottle->MultiPourReceiver()) _bottle->SetMultiPourReceiver(this);
    if (streamPrefab.empty() || splashVFXPrefab.empty()) {
        ELog::LogError("[MultiPourReceiver] Missing required pool prefabs on " + GetGameObject().Name() + ". Stream: " +
                       (streamPrefab.empty() ? "MISSING" : "OK") + ", Splash: " + (splashVFXPrefab.empty() ? "MISSING" : "OK"));
        SetEnabled(false);
        return;
    }
    if (!visualContainer) visualContainer = GetGameObject().CreateChild("PourVisualContainer");
}

void MultiPourReceiver::Start() {
    // Made before the first frame, so a pour makes no object while the pools suffice.
    for (int i = 0; i < initialPoolSize; ++i) {
        if (PourStreamController* stream = MakeStream()) _streamPool.emplace_back(stream);
        if (PooledSplashVFX* splash = MakeSplash()) _splashPool.emplace_back(splash);
    }
}

void MultiPourReceiver::OnDestroy() {
    if (BottleController* bottle = _bottle.Get(); bottle && bottle->MultiPourReceiver() == this) bottle->SetMultiPourReceiver(nullptr);
    // The lists of made visuals cover lent, fading and idle ones alike, so lent visuals go too; a
    // reference whose object is already gone yields null and is skipped.
    for (auto& stream : _allStreams)
        if (PourStreamController* s = stream.Get()) GetEngine().Destroy(&s->GetGameObject());
    for (auto& splash : _allSplashes)
        if (PooledSplashVFX* s = splash.Get()) GetEngine().Destroy(&s->GetGameObject());
}

// Instantiates a visual under the container, or under the receiver's own object without one, and
// returns it switched off. It is recorded as made but not put in the idle pool: Start does that,
// while Lend hands a new one straight out. Null when the prefab name is empty or the object lacks
// the component.
template <class Visual>
Visual* MultiPourReceiver::MakeVisual(const std::string& prefab, std::vector<engine::Ref<Visual>>& made) {
    if (prefab.empty()) return nullptr;
    engine::GameObject* object = GetEngine().Templates().Instantiate(prefab, visualContainer ? visualContainer.Get() : &GetGameObject());
    auto* visual = object ? object->GetComponent<Visual>() : nullptr;
    if (!visual) return nullptr;
    object->SetActive(false);
    made.emplace_back(visual);
    return visual;
}

template <class Visual>
Visual* MultiPourReceiver::Lend(std::deque<engine::Ref<Visual>>& idle, Visual* (MultiPourReceiver::*make)()) {
    Visual* visual = nullptr;
    // An idle reference may outlive its object, so dead entries are dropped until a live one turns
    // up.
    while (!visual && !idle.empty()) {
        visual = idle.front().Get();
        idle.pop_front();
    }
    if (!visual) visual = (this->*make)();
    if (!visual) return nullptr;
    visual->GetGameObject().SetActive(true);
    visual->OnAcquire();
    return visual;
}

PourStreamController* MultiPourReceiver::MakeStream() {
    if (streamPrefab.empty()) PARLOR_ELOG_WARNING("[MultiPourReceiver] No stream prefab available");
    return MakeVisual(streamPrefab, _allStreams);
}

PooledSplashVFX* MultiPourReceiver::MakeSplash() { return MakeVisual(splashVFXPrefab, _allSplashes); }

PourStreamController* MultiPourReceiver::AcquireStream() { return Lend(_streamPool, &MultiPourReceiver::MakeStream); }

PooledSplashVFX* MultiPourReceiver::AcquireSplash() {
    RecycleFadedSplashes();
    return Lend(_splashPool, &MultiPourReceiver::MakeSplash);
}

void MultiPourReceiver::ReleaseStream(PourStreamController* stream) {
    if (!stream) return;
    stream->OnRelease();
    stream->GetGameObject().SetActive(false);
    _streamPool.emplace_back(stream);
}

void MultiPourReceiver::ReleaseSplash(PooledSplashVFX* splash) {
    if (!splash) return;
    // Its object stays on while the particles die out; it deactivates itself then.
    splash->StopEffect();
    // Not idle yet: it waits here until RecycleFadedSplashes finds its object off, so a splash
    // with particles in flight is not lent again.
    _fadingSplashes.emplace_back(splash);
}

void MultiPourReceiver::RecycleFadedSplashes() {
    // Runs from the back so that an erase shifts just the entries already visited. A splash whose
    // object is gone leaves the list without entering the pool.
    for (size_t i = _fadingSplashes.size(); i-- > 0;) {
        PooledSplashVFX* splash = _fadingSplashes[i].Get();
        if (splash && splash->GetGameObject().ActiveSelf()) continue;
        if (splash) _splashPool.emplace_back(splash);
        _fadingSplashes.erase(_fadingSplashes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Compares the address as well as the id, so a call for a session that has completed, or for
// another object with the same id, has no effect in the callers.
bool MultiPourReceiver::IsActiveSession(const PourSession& session) const {
    auto it = _activeSessions.find(session.Id);
    return it != _activeSessions.end() && it->second.get() == &session;
}

std::shared_ptr<PourSession> MultiPourReceiver::CreateSession(BottleController& source, int pourCount) {
    BottleController* bottle = _bottle.Get();
    if (!bottle) throw std::logic_error("MultiPourReceiver: a session needs the bottle it fills");
    auto session = std::make_shared<PourSession>(source, *bottle, pourCount);
    session->Stream = AcquireStream();
    session->SplashVFX = AcquireSplash();
    _activeSessions.emplace(session->Id, session);
    // Reserved now, before the layers exist, so that GetAvailablePourCount does not promise the
    // same room to a second source.
    _pendingFillUnits += pourCount;
    _currentIncomingColor = session->PourColor;
    _sessionStarted.Emit(*session);
    return session;
}

std::shared_ptr<PourSession> MultiPourReceiver::GetSession(PourSessionId id) const {
    auto it = _activeSessions.find(id);
    return it == _activeSessions.end() ? nullptr : it->second;
}

void MultiPourReceiver::OnSessionDrainComplete(PourSession& session) {
    if (IsActiveSession(session)) session.IsDrainComplete = true;
}

void MultiPourReceiver::BeginSessionFlow(PourSession& session) {
    BottleController* bottle = _bottle.Get();
    if (!bottle || !IsActiveSession(session) || session.IsFlowing) return;
    // The first flow of a cycle takes its base from the bottle; one that joins keeps that base and
    // stacks its layers on top, so the surface does not jump.
    const bool newCycle = _flowingSessions.empty();
    if (newCycle) {
        _baseSurfaceRatio = _currentSurfaceRatio = bottle->FillRatio();
        _fillLayers.clear();
    }
    session.StartLayerIndex = bottle->UnitCount();
    for (int i = 0; i < session.PourCount; ++i) {
        LiquidController* layer = bottle->PrepareFillLayer(session.PourColor, _currentSurfaceRatio, false);
        // The list's size before the append is the new layer's index. With base 0.25 and step
        // 0.25, a pour of two gets bands at 0.25 and 0.5 and a target of 0.75; one unit joining
        // later gets the band at 0.75 and moves the target to 1.
        const float bandBottom = _baseSurfaceRatio + bottle->fillStep * static_cast<float>(_fillLayers.size());
        layer->GetGameObject().SetActive(_currentSurfaceRatio >= bandBottom);
        _fillLayers.emplace_back(layer);
    }
    _targetSurfaceRatio = _baseSurfaceRatio + bottle->fillStep * static_cast<float>(_fillLayers.size());
    bottle->UpdateEllipseVisibility(true);
    session.IsFlowing = true;
    session.ContributedUnits = 0;
    _flowingSessions.push_back(&session);
    if (PooledSplashVFX* splash = session.SplashVFX.Get()) {
        splash->StartEffect(session.PourColor, bottle->GetSurfaceCenterWorldPosition(_currentSurfaceRatio));
        _activeSplashes.emplace_back(splash);
    }
    if (newCycle)
        if (WaveController* wave = bottle->waveController.Get()) wave->TriggerWave(LandingWaveIntensity);
    _flowStarted.Emit(session);
}

void MultiPourReceiver::OnSessionFillComplete(PourSession& session) {
    if (!IsActiveSession(session)) return;
    // Holds the session past the erase below, which may drop its last owner while the signal still
    // has to pass it on.
    const std::shared_ptr<PourSession> keep = _activeSessions[session.Id];
    session.IsFillComplete = true;
    ReleaseStream(session.Stream.Get());
    session.Stream = nullptr;
    // A splash still held never played (its flow never began): it goes back now. A played one went
    // back at its cycle's end, which took it from the session.
    if (PooledSplashVFX* splash = session.SplashVFX.Get();
        splash && std::find(_activeSplashes.begin(), _activeSplashes.end(), splash) == _activeSplashes.end())
        ReleaseSplash(splash);
    session.SplashVFX = nullptr;
    if (session.IsFlowing) {
        session.IsFlowing = false;
        _flowingSessions.erase(std::remove(_flowingSessions.begin(), _flowingSessions.end(), &session), _flowingSessions.end());
        // The last flow to leave closes the cycle at once, even short of the target. If others
        // still flow, the target keeps counting this session's layers, and CompleteCycle makes up
        // the difference when they end.
        if (_flowingSessions.empty()) CompleteCycle();
    }
    _pendingFillUnits -= session.PourCount;
    _activeSessions.erase(session.Id);
    if (_activeSessions.empty()) _currentIncomingColor = engine::Color::Clear();
    _sessionCompleted.Emit(session);
}

bool MultiPourReceiver::CanAcceptPour(const BottleController* source) const {
    const BottleController* bottle = _bottle.Get();
    if (!source || !bottle || source == bottle || source->IsEmpty() || source->IsPouring()) return false;
    // While sessions are active the incoming colour decides, not the bottle's contents: an empty
    // bottle waiting for red must refuse blue.
    if (HasActiveSessions()) return BottleController::ColorsMatch(source->GetTopColor(), _currentIncomingColor);
    return bottle->IsEmpty() || BottleController::ColorsMatch(source->GetTopColor(), bottle->GetTopColor());
}

int MultiPourReceiver::GetAvailablePourCount(const BottleController* source) const {
    if (!CanAcceptPour(source)) return 0;
    // With capacity 4, two units in the bottle and one reserved, a source showing three of its top
    // colour may pour min(3, 4 - 1 - 2) = 1.
    return std::max(0, std::min(source->GetTopColorCount(), _bottle->maxCapacity - _pendingFillUnits - _bottle->UnitCount()));
}

void MultiPourReceiver::UpdateFillLayers() {
    BottleController* bottle = _bottle.Get();
    if (!bottle) return;
    for (size_t j = 0; j < _fillLayers.size(); ++j) {
        LiquidController* layer = _fillLayers[j].Get();
        if (!layer) continue;
        const float bandBottom = _baseSurfaceRatio + bottle->fillStep * static_cast<float>(j);
        const bool active = _currentSurfaceRatio >= bandBottom;
        if (layer->GetGameObject().ActiveSelf() != active) layer->GetGameObject().SetActive(active);
        if (!active) continue;
        // The fill is measured from the bottle's bottom, not the band's, and stops at the band's
        // top. With base 0.25, step 0.25 and the surface at 0.6, the layers get 0.5 and 0.6, and a
        // third, whose band starts at 0.75, stays off.
        layer->fillAmount = std::min(_currentSurfaceRatio, bandBottom + bottle->fillStep);
        layer->ForceUpdate();
    }
    bottle->UpdateEllipseVisibility(true);
}

void MultiPourReceiver::CompleteCycle() {
    _currentSurfaceRatio = _targetSurfaceRatio;
    // Has to run before the layers are forgotten below, as this pass gives them their final fill.
    UpdateFillLayers();
    for (PourSession* session : _flowingSessions) {
        session->ContributedUnits = static_cast<float>(session->PourCount);
        session->IsFlowing = false;
    }
    _flowingSessions.clear();
    // Sessions can stay active after the cycle, so they let go of its splashes here; otherwise
    // OnSessionFillComplete would release them a second time.
    for (auto& [id, session] : _activeSessions)
        if (std::find(_activeSplashes.begin(), _activeSplashes.end(), session->SplashVFX.Get()) != _activeSplashes.end())
            session->SplashVFX = nullptr;
    for (auto& splash : _activeSplashes) ReleaseSplash(splash.Get());
    _activeSplashes.clear();
    _fillLayers.clear();
}

void MultiPourReceiver::Update(float dt) {
    BottleController* bottle = _bottle.Get();
    if (!bottle) return;
    if (!_flowingSessions.empty()) {
        float rate = 0;
        for (const PourSession* session : _flowingSessions) rate += session->FlowRate;
        // Flow rates count units per second, and fillStep turns units into surface ratio: two
        // flows of 2 with a step of 0.25 and dt 0.1 raise the surface by 4 × 0.1 × 0.25 = 0.1.
        _currentSurfaceRatio = std::min(_currentSurfaceRatio + rate * dt * bottle->fillStep, _targetSurfaceRatio);
        UpdateFillLayers();

        const engine::Vector3 surface = bottle->GetSurfaceCenterWorldPosition(_currentSurfaceRatio);
        for (PourSession* session : _flowingSessions)
            if (PourStreamController* stream = session->Stream.Get()) stream->SetEndWorldY(surface.y);
        for (auto& splash : _activeSplashes)
            if (PooledSplashVFX* s = splash.Get()) s->UpdatePosition(surface);

        _sessionsToEndCache.clear();
        if (rate > 0) {
            for (PourSession* session : _flowingSessions) {
                session->ContributedUnits += session->FlowRate * dt;
                // The tolerance absorbs rounding in the summed steps. Ended sessions are gathered
                // first and removed after the loop, since erasing here would invalidate the
                // iteration.
                if (session->ContributedUnits >= static_cast<float>(session->PourCount) - 0.001f) {
                    session->ContributedUnits = static_cast<float>(session->PourCount);
                    session->IsFlowing = false;
                    _sessionsToEndCache.push_back(session);
                }
            }
        }
        // Must be taken before the erase below, which shrinks the list it is compared with.
        const bool allContributed = !_sessionsToEndCache.empty() && _sessionsToEndCache.size() == _flowingSessions.size();
        for (PourSession* ended : _sessionsToEndCache)
            _flowingSessions.erase(std::remove(_flowingSessions.begin(), _flowingSessions.end(), ended), _flowingSessions.end());
        // Every unit of the cycle is in once the last flow has given all it had, even when the
        // summed steps fall a rounding short of the target.
        if (_currentSurfaceRatio >= _targetSurfaceRatio - SurfaceCompletionEpsilon || allContributed) CompleteCycle();
    }
    // The bottle's own pass pauses meanwhile: the receiver hands it the wave of the landing pours.
    if (HasActiveSessions()) bottle->UpdateLiquidLayers();
}

}  // namespace parlor::liquidsort
