#pragma once

#include <functional>
#include <string>

#include "Services/Automation/InteractionId.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace parlor {

// Put on an interface element to give it an automation id. RuntimeSubId tells apart elements
// built from one template (the cells of a list, the bottles of a board).
class AutomatedInteractionId : public engine::Component {
public:
    AutomatedInteractionId() { _receivesUpdates = false; }
    explicit AutomatedInteractionId(std::string id) : AutomatedInteractionId() { _id = std::move(id); }

    void SetId(std::string id) { _id = std::move(id); }
    const std::string& RuntimeSubId() const { return _runtimeSubId; }
    void SetRuntimeSubId(std::string subId) { _runtimeSubId = std::move(subId); }
    // { id, RuntimeSubId, AnyRuntimeSubId false }.
    InteractionId Id() const { return {_id, _runtimeSubId, false}; }

    // Whether a tap at a window point reaches the element: set where something may stand in
    // front of it (an item deep in a heap); without a check, always.
    using ReachCheck = std::function<bool(engine::Vector2 window)>;
    void SetReachCheck(ReachCheck check) { _reaches = std::move(check); }
    bool Reaches(engine::Vector2 window) const { return !_reaches || _reaches(window); }

private:
    std::string _id;
    std::string _runtimeSubId;
    ReachCheck _reaches;
};

}  // namespace parlor
