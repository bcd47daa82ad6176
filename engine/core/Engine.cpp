/*
 * Drives the frame and decides when components start, update and die. Enabling a component puts it
 * in the start queue and, if it takes updates, in the run list; Tick then works through both in a
 * fixed order. Callbacks may change these lists while they are being walked, so loops use indices,
 * removed entries are blanked first and compacted later, and queues are moved out before they are
 * processed. Life tokens stored beside queued pointers tell whether an object still exists when
 * its turn comes.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemClock.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Live engines, newest last; engines may be destroyed in any order.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
}  // namespace

Engine::Engine() {
    // Registered first, so Current() already finds this engine while the systems below are being
    // built.
    LiveEngines().push_back(this);
    _clock = std::make_shared<RealSystemClock>();
    _tasks = std::make_unique<TaskScheduler>(_time);
    _tweens = std::make_unique<TweenManager>();
    _templates = std::make_unique<TemplateRegistry>(*this);
    _scenes = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // Waiting coroutines first (they may hold handles to objects), then tweens, then the scenes
    // with their OnDestroy callbacks; anything those start is dropped by the stopped scheduler.
    _tasks->Shutdown();
    _tweens->KillAll();
    _scenes->DestroyAllNow();
    _tasks->Shutdown();
    // OnDestroy callbacks may have created tweens since the first KillAll.
    _tweens->KillAll();
    // Reset by hand because the members' own order would destroy the tweens and tasks before the
    // templates and scenes.
    _scenes.reset();
    _templates.reset();
    _tweens.reset();
    _tasks.reset();
    std::erase(LiveEngines(), this);
}

Engine& Engine::Current() {
    if (LiveEngines().empty()) throw std::logic_error("No engine is running");
    return *LiveEngines().back();
}

Engine* Engine::TryCurrent() { return LiveEngines().empty() ? nullptr : LiveEngines().back(); }

void Engine::SetClock(std::shared_ptr<ISystemClock> clock) {
    if (!clock) throw std::invalid_argument("Engine::SetClock: null clock");
    _clock = std::move(clock);
}

int Engine::AddPhaseHandler(FramePhase phase, std::function<void(float dt)> handler) {
    int id = _nextHandlerId++;
    _phaseHandlers.push_back({id, phase, std::move(handler)});
    return id;
}

void Engine::RemovePhaseHandler(int id) {
    // Only blanks the entry: erasing it here would shift the indices of a RunPhaseHandlers loop in
    // progress, which does the erasing after its loop.
    for (auto& h : _phaseHandlers)
        if (h.id == id) h.handler = nullptr;
}

void Engine::RunPhaseHandlers(FramePhase phase, float dt) {
    // The size is read again each time, so a handler added for the running phase is still called
    // in this pass.
    for (size_t i = 0; i < _phaseHandlers.size(); ++i) {
        if (_phaseHandlers[i].phase != phase || !_phaseHandlers[i].handler) continue;
        auto handler = _phaseHandlers[i].handler;  // the handler may remove itself
        try {
            handler(dt);
        } catch (const std::exception& e) {
            Console::LogException(std::string("FramePhaseHandlerError: ") + e.what());
        }
    }
    std::erase_if(_phaseHandlers, [](const PhaseHandler& h) { return !h.handler; });
}

void Engine::Tick(float dt) {
    if (_inFrame) throw std::logic_error("Engine::Tick called from inside a frame");
    if (dt < 0) dt = 0;
    _inFrame = true;
    _time.BeginFrame(dt);
    // Input and Render handlers receive the unscaled dt, the other phases the scaled time, and the
    // tweens both.
    float scaled = _time.DeltaTime();

    RunPhaseHandlers(FramePhase::Input, dt);
    RunStarts();
    RunUpdates(scaled, false);
    RunPhaseHandlers(FramePhase::Update, scaled);
    _tweens->Update(scaled, dt);
    RunPhaseHandlers(FramePhase::Tweens, scaled);
    _tasks->Update();
    RunPhaseHandlers(FramePhase::Tasks, scaled);
    RunUpdates(scaled, true);
    RunPhaseHandlers(FramePhase::LateUpdate, scaled);
    // Waits until both update passes are over, since moving entries during one would make its
    // index skip components.
    CompactRunList();
    ProcessDestroyQueue();
    _scenes->FinishUnloads();
    RunPhaseHandlers(FramePhase::Destroy, scaled);
    RunPhaseHandlers(FramePhase::Render, dt);
    _inFrame = false;
}

void Engine::OnComponentEnabled(Component& c) {
    // The pending flag keeps a component that is switched off and on again before its Start from
    // being queued twice.
    if (!c._started && !c._startPending) {
        c._startPending = true;
        _startQueue.emplace_back(&c, c.Life());
    }
    // A component that was disabled lost its old slot, so it rejoins at the end and runs after
    // those already listed.
    if (c._receivesUpdates && c._runIndex < 0) {
        c._runIndex = static_cast<int>(_running.size());
        _running.push_back(&c);
    }
}

void Engine::OnComponentDisabled(Component& c) {
    if (c._runIndex >= 0) {
        // Blanked rather than erased, because this may be called from an Update while RunUpdates
        // is walking the list.
        _running[c._runIndex] = nullptr;
        c._runIndex = -1;
        _runListDirty = true;
    }
}

void Engine::RunStarts() {
    // Components enabled while Starts run get their Start at the next frame.
    auto queue = std::move(_startQueue);
    _startQueue.clear();
    for (auto& [c, life] : queue) {
        // The token outlives the component, so it must be checked before c is dereferenced.
        if (!life->alive) continue;
        c->_startPending = false;
        if (c->_started) continue;
        // _startPending is already cleared, so the next OnComponentEnabled can queue it again.
        if (!c->_enableDelivered) continue;  // Start waits until it is enabled again
        Lifecycle::Start(*c);
    }
}

void Engine::RunUpdates(float dt, bool late) {
    // Fixed before the loop: components appended during this pass wait for the next one. The
    // _started test also keeps one first enabled in Update from getting LateUpdate before its
    // Start.
    size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _running[i];
        if (!c || !c->_started) continue;
        if (late)
            Lifecycle::LateUpdate(*c, dt);
        else
            Lifecycle::Update(*c, dt);
    }
}

void Engine::CompactRunList() {
    if (!_runListDirty) return;
    size_t out = 0;
    for (size_t i = 0; i < _running.size(); ++i) {
        Component* c = _running[i];
        if (!c) continue;
        // Slots A, null, C become A, C, and C's _runIndex drops from 2 to 1. The index must follow
        // the move, or a later disable would blank another component's slot.
        c->_runIndex = static_cast<int>(out);
        _running[out++] = c;
    }
    _running.resize(out);
    _runListDirty = false;
}

size_t Engine::RunningComponentCount() const {
    return static_cast<size_t>(std::count_if(_running.begin(), _running.end(), [](Component* c) { return c != nullptr; }));
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->_destroyRequested) return;
    // Marks the request so that a second Destroy on the same object is not queued.
    object->_destroyRequested = true;
    _destroyQueue.push_back(object);
    _destroyQueueLife.push_back(object->Life());
}

void Engine::Destroy(Component* component) {
    if (!component || component->_destroyRequested) return;
    // Refused before the request flag is set, since the owner keeps using its _transform until it
    // is destroyed itself.
    if (dynamic_cast<Transform*>(component)) {
        Console::LogError("A Transform cannot be destroyed; destroy its GameObject instead");
        return;
    }
    component->_destroyRequested = true;
    _destroyQueue.push_back(component);
    _destroyQueueLife.push_back(component->Life());
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    // Callbacks run over the whole subtree while it is still attached and complete; only then is
    // ownership taken from the parent or scene and the memory freed.
    object->RunDestroyCallbacks();
    auto owned = object->DetachFromOwner();
    owned.reset();
}

void Engine::ProcessDestroyQueue() {
    // Destroys requested by OnDestroy callbacks are handled in the same pass.
    while (!_destroyQueue.empty()) {
        // Moving both lists out leaves empty ones for requests made by the callbacks; the while
        // loop picks those up next. Entry i of one list belongs to entry i of the other.
        auto queue = std::move(_destroyQueue);
        auto lives = std::move(_destroyQueueLife);
        _destroyQueue.clear();
        _destroyQueueLife.clear();
        for (size_t i = 0; i < queue.size(); ++i) {
            if (!lives[i]->alive) continue;  // went with its parent
            if (auto* object = dynamic_cast<GameObject*>(queue[i])) {
                DestroyImmediate(object);
                continue;
            }
            // Destroy queues only GameObjects and Components, so what is not a GameObject here
            // must be a Component.
            auto* component = static_cast<Component*>(queue[i]);
            GameObject& owner = component->GetGameObject();
            Lifecycle::Destroy(*component);
            std::erase_if(owner._components, [component](auto& c) { return c.get() == component; });
            // Lifecycle::Destroy cleared the lookups before OnDestroy, which may have looked the
            // component up again.
            owner.ForgetLookups();
        }
    }
}

}  // namespace engine
