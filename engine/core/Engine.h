#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Scene;
class SceneManager;
class TemplateRegistry;
class TaskScheduler;
class TweenManager;
class ISystemClock;
class DrawList;

// The fixed order of one frame.
enum class FramePhase { Input, Update, Tweens, Tasks, LateUpdate, Destroy, Render };

// Owns the scenes, the frame loop and the per-frame systems. One engine is current at a time
// (the newest one alive, whatever order engines end in); awaitables and tweens find their
// scheduler through it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // One frame: input, Start + Update, tweens, resumed tasks, LateUpdate, the destroy queue,
    // rendering. `dt` is the unscaled frame time in seconds.
    void Tick(float dt);
    bool InFrame() const { return _inFrame; }

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    SceneManager& Scenes() { return *_scenes; }
    TemplateRegistry& Templates() { return *_templates; }
    TaskScheduler& Tasks() { return *_tasks; }
    TweenManager& Tweens() { return *_tweens; }
    ISystemClock& Clock() { return *_clock; }
    void SetClock(std::shared_ptr<ISystemClock> clock);

    // Systems of other layers (input, rendering, audio) hook into the frame at their phase.
    int AddPhaseHandler(FramePhase phase, std::function<void(float dt)> handler);
    void RemovePhaseHandler(int id);

    // Builds a frame's draw list in place of the world-then-UI order of BuildDrawList (a render
    // pipeline with passes between them); empty restores that order.
    using FrameBuilder = std::function<void(Engine&, DrawList&, int widthPx, int heightPx)>;
    void SetFrameBuilder(FrameBuilder builder) { _frameBuilder = std::move(builder); }
    const FrameBuilder& GetFrameBuilder() const { return _frameBuilder; }

    // Deferred to the destroy phase of this frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // At once; for shutdown and tests. Never call it on an object whose callback is running.
    void DestroyImmediate(GameObject* object);

    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    size_t RunningComponentCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend struct Lifecycle;

    void OnComponentEnabled(Component& c);
    void OnComponentDisabled(Component& c);
    void RunPhaseHandlers(FramePhase phase, float dt);
    void RunStarts();
    void RunUpdates(float dt, bool late);
    void CompactRunList();
    void ProcessDestroyQueue();

    Time _time;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<TemplateRegistry> _templates;
    std::unique_ptr<TaskScheduler> _tasks;
    std::unique_ptr<TweenManager> _tweens;
    std::shared_ptr<ISystemClock> _clock;

    struct PhaseHandler {
        int id;
        FramePhase phase;
        std::function<void(float)> handler;
    };
    std::vector<PhaseHandler> _phaseHandlers;
    int _nextHandlerId = 1;
    FrameBuilder _frameBuilder;

    std::vector<Component*> _running;  // null slots are compacted after each pass
    bool _runListDirty = false;
    std::vector<std::pair<Component*, std::shared_ptr<struct LifeToken>>> _startQueue;
    std::vector<Object*> _destroyQueue;
    std::vector<std::shared_ptr<struct LifeToken>> _destroyQueueLife;
    bool _inFrame = false;
    bool _quitRequested = false;
};

}  // namespace engine
