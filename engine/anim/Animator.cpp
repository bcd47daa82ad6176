/*
 * Runs a state machine for each layer of a shared AnimatorController. LateUpdate calls Step, which
 * has StepLayer pick at most one transition per layer and then advance the state's time through
 * ClipTime. The layers share one set of parameters, stored as floats and found by name hash, so
 * what one layer consumes the next no longer sees. Entered, finished and keyed events are gathered
 * in _notices and emitted by Flush once the layers have been stepped, so listeners cannot change a
 * layer in the middle of its step.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = ClipTime::kEpsilon;
using ParameterType = AnimatorController::ParameterType;
using ConditionMode = AnimatorController::ConditionMode;

const char* TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Bool: return "bool";
        case ParameterType::Int: return "int";
        case ParameterType::Float: return "float";
        case ParameterType::Trigger: return "trigger";
    }
    return "?";
}
}  // namespace

// This is 32-bit FNV-1a, relying on unsigned wrap-around. The unsigned char keeps bytes above 127
// from being sign-extended. Ids may be negative: "a" gives 0xE40C292C, which is below zero as an
// int.
int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 0x811C9DC5u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Validated before anything changes, so if this throws, the old controller and its state stay
    // in place.
    if (controller) controller->Validate();
    _controller = std::move(controller);
    _parameters.clear();
    _parameterIndex.clear();
    if (_controller) {
        for (const auto& p : _controller->parameters) {
            _parameterIndex[StringToHash(p.name)] = _parameters.size();
            _parameters.push_back({p.name, p.type, p.defaultValue});
        }
    }
    _layers.assign(_controller ? _controller->layers.size() : 0, LayerState{});
    Rebind();
}

// Returns null after a warning, which makes setters do nothing and getters return false or 0. The
// missing-controller warning is held back once given; the other two repeat on each failing call.
const Animator::ParameterValue* Animator::Find(int id, ParameterType type, const char* operation) const {
    if (!_controller) {
        if (!_warnedNoController) Console::LogWarning(std::string("AnimatorHasNoController: ") + operation + " on " + GetGameObject().Name());
        _warnedNoController = true;
        return nullptr;
    }
    auto it = _parameterIndex.find(id);
    if (it == _parameterIndex.end()) {
        Console::LogWarning("AnimatorParameterMissing: " + std::to_string(id) + " on " + GetGameObject().Name());
        return nullptr;
    }
    const ParameterValue& p = _parameters[it->second];
    if (p.type != type) {
        Console::LogWarning("AnimatorParameterTypeMismatch: \"" + p.name + "\" is of type " + TypeName(p.type) + ", not " + TypeName(type));
        return nullptr;
    }
    return &p;
}

Animator::ParameterValue* Animator::Find(int id, ParameterType type, const char* operation) {
    return const_cast<ParameterValue*>(static_cast<const Animator*>(this)->Find(id, type, operation));
}

void Animator::SetBool(int id, bool value) {
    if (auto* p = Find(id, ParameterType::Bool, "SetBool")) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(int id) const {
    const auto* p = Find(id, ParameterType::Bool, "GetBool");
    return p && p->value != 0;
}
// Stored as a float, so integers are exact up to 16,777,216 in magnitude.
void Animator::SetInteger(int id, int value) {
    if (auto* p = Find(id, ParameterType::Int, "SetInteger")) p->value = static_cast<float>(value);
}
int Animator::GetInteger(int id) const {
    const auto* p = Find(id, ParameterType::Int, "GetInteger");
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(int id, float value) {
    if (auto* p = Find(id, ParameterType::Float, "SetFloat")) p->value = value;
}
float Animator::GetFloat(int id) const {
    const auto* p = Find(id, ParameterType::Float, "GetFloat");
    return p ? p->value : 0.0f;
}
// Stays set until a transition that tests it fires, or until ResetTrigger or Rebind clears it.
void Animator::SetTrigger(int id) {
    if (auto* p = Find(id, ParameterType::Trigger, "SetTrigger")) p->value = 1;
}
void Animator::ResetTrigger(int id) {
    if (auto* p = Find(id, ParameterType::Trigger, "ResetTrigger")) p->value = 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const auto* p = Find(StringToHash(name), ParameterType::Trigger, "IsTriggerSet");
    return p && p->value != 0;
}

int Animator::LayerIndex(std::string_view name) const {
    if (!_controller) return -1;
    for (size_t i = 0; i < _controller->layers.size(); ++i)
        if (_controller->layers[i].name == name) return static_cast<int>(i);
    return -1;
}

float Animator::LayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? _layers[static_cast<size_t>(layer)].weight : 0.0f;
}

// Lasts until Rebind, which restores the controller's weight. Layers out of range are ignored.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < LayerCount()) _layers[static_cast<size_t>(layer)].weight = weight;
}

const std::string& Animator::CurrentStateName(int layer) const {
    static const std::string kNone;
    if (layer < 0 || layer >= LayerCount()) return kNone;
    const LayerState& l = _layers[static_cast<size_t>(layer)];
    if (l.state < 0) return kNone;
    return _controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(l.state)].name;
}

float Animator::StateTime(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0;
    return static_cast<float>(_layers[static_cast<size_t>(layer)].time);
}

// At time 3 of a duration of 2, a looping state gives 1.5 and any other is capped at 1. A state
// without length has no ratio, so it jumps from 0 to 1 when it finishes.
float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0;
    const LayerState& l = _layers[static_cast<size_t>(layer)];
    if (l.state < 0) return 0;
    const auto& state = _controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(l.state)];
    if (state.duration <= 0) return l.finished ? 1.0f : 0.0f;
    double n = l.time / state.duration;
    return static_cast<float>(state.loop ? n : std::min(n, 1.0));
}

// Jumps without testing transitions: 0.5 into a state of duration 2 starts at time 1. Listeners
// hear of the entry before this returns.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!_controller || layer < 0 || layer >= LayerCount()) {
        Console::LogWarning("AnimatorStateMissing: layer " + std::to_string(layer) + " on " + GetGameObject().Name());
        return;
    }
    const auto& states = _controller->layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name != state) continue;
        Enter(layer, static_cast<int>(i), std::max(0.0f, normalizedTime) * static_cast<double>(states[i].duration));
        Flush();
        return;
    }
    Console::LogWarning("AnimatorStateMissing: \"" + std::string(state) + "\" on " + GetGameObject().Name());
}

// Resets parameters, triggers and layer weights, and puts layers in their default state, or the
// first state if no name matches. It bypasses Enter, so no Entered notice is raised. The parameter
// loop relies on _parameters keeping the controller's order.
void Animator::Rebind() {
    if (!_controller) return;
    for (size_t i = 0; i < _parameters.size(); ++i) _parameters[i].value = _controller->parameters[i].defaultValue;
    for (size_t i = 0; i < _layers.size(); ++i) {
        const auto& layer = _controller->layers[i];
        LayerState& l = _layers[i];
        l = LayerState{};
        l.weight = layer.weight;
        if (layer.states.empty()) continue;
        l.state = 0;
        l.fresh = true;
        for (size_t s = 0; s < layer.states.size(); ++s)
            if (layer.states[s].name == layer.defaultState) l.state = static_cast<int>(s);
    }
}

// Leaves the notice queued: Play flushes it itself, while StepLayer leaves that to Step.
void Animator::Enter(int layer, int state, double time) {
    LayerState& l = _layers[static_cast<size_t>(layer)];
    l.state = state;
    l.time = time;
    l.finished = false;
    l.fresh = true;
    _notices.push_back({NoticeKind::Entered, layer, CurrentStateName(layer)});
}

// An unknown parameter fails in every mode, even IfNot. Equals and NotEqual compare floats
// exactly, which suits integers and flags.
bool Animator::Holds(const AnimatorController::Condition& condition) const {
    auto it = _parameterIndex.find(StringToHash(condition.parameter));
    if (it == _parameterIndex.end()) return false;
    float v = _parameters[it->second].value;
    switch (condition.mode) {
        case ConditionMode::If: return v != 0;
        case ConditionMode::IfNot: return v == 0;
        case ConditionMode::Greater: return v > condition.threshold;
        case ConditionMode::Less: return v < condition.threshold;
        case ConditionMode::Equals: return v == condition.threshold;
        case ConditionMode::NotEqual: return v != condition.threshold;
    }
    return false;
}

void Animator::StepLayer(int layerIndex, float dt) {
    const auto& layer = _controller->layers[static_cast<size_t>(layerIndex)];
    LayerState& l = _layers[static_cast<size_t>(layerIndex)];
    if (l.state < 0) return;

    // Any-state transitions first, then the current state's own, each in declared order.
    const std::string& current = layer.states[static_cast<size_t>(l.state)].name;
    const AnimatorController::Transition* fired = nullptr;
    for (int pass = 0; pass < 2 && !fired; ++pass) {
        for (const auto& t : layer.transitions) {
            bool anyState = t.from.empty();
            if (anyState != (pass == 0)) continue;
            if (!anyState && t.from != current) continue;
            // Without this test, an any-state transition whose condition stays true would restart
            // its own target on every step.
            if (anyState && t.to == current && !t.toSelf) continue;
            // Tests the time reached by the previous step, as this one has not advanced yet. With
            // exit time 0.9, a step from 0.88 to 0.93 stays in the state and the next step leaves
            // it.
            if (t.exitTime && NormalizedTime(layerIndex) < *t.exitTime - kTimeEpsilon) continue;
            if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) { return Holds(c); })) continue;
            fired = &t;
            break;
        }
    }
    if (fired) {
        // Consumes the triggers of the fired transition alone; other triggers stay set. A trigger
        // used by layer 0 is already cleared when layer 1 is stepped. The lookup cannot fail,
        // because Holds has found each of these parameters.
        for (const auto& c : fired->conditions) {
            size_t index = _parameterIndex.at(StringToHash(c.parameter));
            if (_parameters[index].type == ParameterType::Trigger) _parameters[index].value = 0;
        }
        for (size_t s = 0; s < layer.states.size(); ++s)
            if (layer.states[s].name == fired->to) Enter(layerIndex, static_cast<int>(s), 0);
    }

    // Looked up again because Enter may have changed l.state; a state just entered then plays the
    // whole of dt.
    const auto& state = layer.states[static_cast<size_t>(l.state)];
    // Comes after the transitions, so a finished state can still be left but no longer advances.
    if (l.finished) return;
    float stateSpeed = state.speed * speed;
    if (!state.speedParameter.empty()) stateSpeed *= _parameters[_parameterIndex.at(StringToHash(state.speedParameter))].value;
    // Time cannot run backwards: a negative product holds the state still.
    stateSpeed = std::max(stateSpeed, 0.0f);
    bool fresh = l.fresh;
    l.fresh = false;
    auto result = ClipTime::Advance(
        state.events, state.duration, state.loop, l.time, l.time + static_cast<double>(dt) * stateSpeed, fresh,
        [&](const std::string& name) { _notices.push_back({NoticeKind::Event, layerIndex, name}); },
        [&] {
            // Looping states reach their end repeatedly and never count as finished.
            if (state.loop) return;
            l.finished = true;
            _notices.push_back({NoticeKind::Finished, layerIndex, state.name});
        });
    l.time = result.time;
}

void Animator::Step(float dt) {
    if (!_controller) return;
    for (int i = 0; i < LayerCount(); ++i) StepLayer(i, dt);
    Flush();
}

void Animator::Flush() {
    // Taking the batch out first lets a listener call Play, which queues and flushes its own
    // notices without disturbing this loop. Those nested notices are therefore delivered before
    // the rest of this batch.
    auto notices = std::move(_notices);
    _notices.clear();
    for (const Notice& n : notices) {
        switch (n.kind) {
            case NoticeKind::Entered: _stateEntered.Emit(n.layer, n.name); break;
            case NoticeKind::Finished: _stateFinished.Emit(n.layer, n.name); break;
            case NoticeKind::Event: _event.Emit(n.name); break;
        }
    }
}

void Animator::OnEnable() {
    // Coming back after a disable starts afresh, parameters included, unless keepStateOnDisable is
    // set.
    if (_wasDisabled && !keepStateOnDisable) Rebind();
    _wasDisabled = false;
}

void Animator::OnDisable() { _wasDisabled = true; }

// Unscaled mode replaces dt, but the animator's and the state's speed still apply to it.
void Animator::LateUpdate(float dt) {
    Step(updateMode == UpdateMode::UnscaledTime ? GetEngine().GetTime().UnscaledDeltaTime() : dt);
}

}  // namespace engine
