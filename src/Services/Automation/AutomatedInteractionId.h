#pragma once

#include <string>

#include "Services/Automation/InteractionId.h"
#include "engine/core/Component.h"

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

private:
    std::string _id;
    std::string _runtimeSubId;
};

}  // namespace parlor
