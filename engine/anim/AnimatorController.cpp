/*
 * Finds states by name, grows the layer list on demand and checks that a controller's names
 * resolve. The builder calls append without checking, so Validate is where a wrong reference
 * surfaces. It gathers the parameter names first, then each layer's state names, and tests that
 * layer's default state and transitions against them.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>
#include <unordered_set>

namespace engine {

// The reference points into the states vector, so adding a state to this layer afterwards may
// invalidate it.
AnimatorController::State& AnimatorController::Layer::GetState(const std::string& stateName) {
    for (State& s : states)
        if (s.name == stateName) return s;
    throw std::invalid_argument("AnimatorController: no state \"" + stateName + "\" in layer \"" + name + "\"");
}

// Fills every gap up to the index: asking an empty controller for layer 2 creates "Layer 0",
// "Layer 1" and "Layer 2". Growth may move the layers, so a reference from an earlier call can
// become invalid.
AnimatorController::Layer& AnimatorController::GetLayer(size_t index) {
    while (layers.size() <= index) layers.push_back({"Layer " + std::to_string(layers.size()), 1, {}, {}, {}});
    return layers[index];
}

void AnimatorController::Validate() const {
    // Throws, so the first problem ends the check and the code after a call may rely on what was
    // tested, as with `p` below.
    auto fail = [](const std::string& what) { throw std::invalid_argument("AnimatorController: " + what); };
    std::unordered_set<std::string> names;
    for (const Parameter& p : parameters)
        if (!names.insert(p.name).second) fail("duplicate parameter \"" + p.name + "\"");
    auto findParameter = [&](const std::string& name) -> const Parameter* {
        for (const Parameter& p : parameters)
            if (p.name == name) return &p;
        return nullptr;
    };
    for (const Layer& layer : layers) {
        std::unordered_set<std::string> states;
        for (const State& s : layer.states) {
            if (!states.insert(s.name).second) fail("duplicate state \"" + s.name + "\" in layer \"" + layer.name + "\"");
            if (s.duration < 0) fail("state \"" + s.name + "\" has a negative duration");
            if (!s.speedParameter.empty()) {
                const Parameter* p = findParameter(s.speedParameter);
                if (!p || p->type != ParameterType::Float) fail("speed parameter \"" + s.speedParameter + "\" is not a float parameter");
            }
        }
        if (!layer.defaultState.empty() && !states.contains(layer.defaultState))
            fail("unknown default state \"" + layer.defaultState + "\"");
        for (const Transition& t : layer.transitions) {
            if (!t.from.empty() && !states.contains(t.from)) fail("transition from unknown state \"" + t.from + "\"");
            if (!states.contains(t.to)) fail("transition to unknown state \"" + t.to + "\"");
            // Tests whether an exit time is present, not its value, so an exit time of 0 is
            // accepted.
            if (t.conditions.empty() && !t.exitTime) fail("transition " + t.from + " -> " + t.to + " has neither a condition nor an exit time");
            for (const Condition& c : t.conditions) {
                const Parameter* p = findParameter(c.parameter);
                if (!p) fail("transition " + t.from + " -> " + t.to + " tests unknown parameter \"" + c.parameter + "\"");
                bool flag = p->type == ParameterType::Bool || p->type == ParameterType::Trigger;
                bool flagMode = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
                // Catches both mismatches: If on an int or float, and Greater on a bool or
                // trigger.
                if (flag != flagMode) fail("condition on \"" + c.parameter + "\" does not suit its type");
            }
        }
    }
}

}  // namespace engine
