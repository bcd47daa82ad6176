#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "Game/Core/Tutorial/Steps/AbstractTutorialStep.h"

namespace parlor {

// One element of a step list: a step of any kind, read from {"$type": "<kind>", fields}; an
// unknown or missing "$type" is an error naming it. Copies share the step, whose run state is
// the step's own.
class TutorialStepEntry {
public:
    TutorialStepEntry() = default;
    explicit TutorialStepEntry(std::shared_ptr<AbstractTutorialStep> step) : _step(std::move(step)) {}

    AbstractTutorialStep* Get() const { return _step.get(); }
    AbstractTutorialStep& operator*() const { return *_step; }
    AbstractTutorialStep* operator->() const { return _step.get(); }
    explicit operator bool() const { return _step != nullptr; }

    friend bool operator==(const TutorialStepEntry& a, const TutorialStepEntry& b) { return a._step == b._step; }

private:
    std::shared_ptr<AbstractTutorialStep> _step;
};

void from_json(const nlohmann::json& json, TutorialStepEntry& entry);

}  // namespace parlor
