#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {

// Plays an AnimatorController: named parameters, per layer one current state whose time runs
// with the frame, transitions on parameters and exit times, events keyed into states and a
// "finished" signal when a non-looping state reaches its end. It steps in the late-update phase,
// so parameters set during the frame's updates, tweens and tasks take effect that frame.
//
// One step per layer: the first transition that holds fires (triggers it tests are consumed)
// and enters its target at time 0; then the current state advances by the step's time, raising
// the events it passes and, on reaching its end, its finished signal. Signals are raised after
// every layer has stepped, so a listener may set parameters or play states freely.
class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    // The id parameters and states are addressed by (32-bit FNV-1a of the name).
    static int StringToHash(std::string_view name);

    Animator() { _receivesUpdates = true; }

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const;

    // Enters `state` on `layer` at once (time = normalizedTime × duration).
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    // Parameters back to their defaults, every layer in its default state at time 0.
    void Rebind();
    // Steps by `dt` seconds now (0 applies pending transitions without moving time).
    void Step(float dt);

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Empty when the layer has no state.
    const std::string& CurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const { return CurrentStateName(layer) == state; }
    // Seconds into the current state, and that over its duration: clamped to 1 for a state that
    // does not loop, counting whole loops in its integer part for one that does.
    float StateTime(int layer = 0) const;
    float NormalizedTime(int layer = 0) const;

    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;
    // Off: enabling the animator again after it was disabled starts it afresh (Rebind).
    bool keepStateOnDisable = false;

    Signal<int, const std::string&>& StateEntered() { return _stateEntered; }
    Signal<int, const std::string&>& StateFinished() { return _stateFinished; }
    Signal<const std::string&>& Event() { return _event; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;

private:
    struct ParameterValue {
        std::string name;
        AnimatorController::ParameterType type;
        float value;
    };
    struct LayerState {
        int state = -1;  // index into the controller layer's states
        double time = 0;
        bool finished = false;
        bool fresh = false;  // entered and not stepped yet
        float weight = 1;
    };
    enum class NoticeKind { Entered, Finished, Event };
    struct Notice {
        NoticeKind kind;
        int layer;
        std::string name;
    };

    ParameterValue* Find(int id, AnimatorController::ParameterType type, const char* operation);
    const ParameterValue* Find(int id, AnimatorController::ParameterType type, const char* operation) const;
    void Enter(int layer, int state, double time);
    bool Holds(const AnimatorController::Condition& condition) const;
    void StepLayer(int layer, float dt);
    void Flush();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<ParameterValue> _parameters;
    std::unordered_map<int, size_t> _parameterIndex;
    std::vector<LayerState> _layers;
    std::vector<Notice> _notices;
    bool _wasDisabled = false;
    mutable bool _warnedNoController = false;
    Signal<int, const std::string&> _stateEntered;
    Signal<int, const std::string&> _stateFinished;
    Signal<const std::string&> _event;
};

}  // namespace engine
