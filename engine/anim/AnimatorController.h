#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ClipTime.h"

namespace engine {

// What an animator plays: its parameters with their defaults, and per layer the named states,
// how long each lasts, the events keyed into it and the transitions between them. A template
// builds one and shares it between every animator it makes.
class AnimatorController {
public:
    enum class ParameterType { Bool, Int, Float, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        float defaultValue = 0;  // bools and triggers: non-zero is set
    };

    // If / IfNot test a bool or trigger; the others compare an int or float with the threshold.
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };

    struct State {
        std::string name;
        float duration = 0;  // seconds at speed 1; 0 finishes on its first step
        bool loop = false;
        float speed = 1;
        std::string speedParameter;  // a float parameter multiplying the speed; empty for none
        std::vector<TimedEvent> events;  // seconds into the state
    };

    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;  // all must hold; triggers among them are consumed
        std::optional<float> exitTime;      // normalized time the source must have reached
        bool toSelf = false;                // an any-state transition may re-enter its target

        Transition& When(std::string parameter, ConditionMode mode = ConditionMode::If, float threshold = 0) {
            conditions.push_back({std::move(parameter), mode, threshold});
            return *this;
        }
        Transition& AtExit(float normalizedTime = 1) {
            exitTime = normalizedTime;
            return *this;
        }
    };

    struct Layer {
        std::string name;
        float weight = 1;
        std::string defaultState;  // empty: the first state
        std::vector<State> states;
        std::vector<Transition> transitions;  // checked in order, any-state ones first

        Layer& AddState(std::string stateName, float duration, bool loop = false) {
            states.push_back({std::move(stateName), duration, loop, 1, {}, {}});
            return *this;
        }
        State& GetState(const std::string& stateName);
        Transition& AddTransition(std::string fromState, std::string toState) {
            transitions.push_back({std::move(fromState), std::move(toState), {}, std::nullopt, false});
            return transitions.back();
        }
    };

    AnimatorController& AddParameter(std::string parameterName, ParameterType type, float defaultValue = 0) {
        parameters.push_back({std::move(parameterName), type, defaultValue});
        return *this;
    }
    AnimatorController& Bool(std::string parameterName, bool defaultValue = false) {
        return AddParameter(std::move(parameterName), ParameterType::Bool, defaultValue ? 1.0f : 0.0f);
    }
    AnimatorController& Int(std::string parameterName, int defaultValue = 0) {
        return AddParameter(std::move(parameterName), ParameterType::Int, static_cast<float>(defaultValue));
    }
    AnimatorController& Float(std::string parameterName, float defaultValue = 0) {
        return AddParameter(std::move(parameterName), ParameterType::Float, defaultValue);
    }
    AnimatorController& Trigger(std::string parameterName) {
        return AddParameter(std::move(parameterName), ParameterType::Trigger, 0);
    }
    // Layer `index`, created (with the name "Layer <index>") when missing.
    Layer& GetLayer(size_t index = 0);

    // Throws std::invalid_argument naming the first unknown state or parameter, a duplicate
    // name, or a transition that could never fire (no condition and no exit time).
    void Validate() const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

}  // namespace engine
