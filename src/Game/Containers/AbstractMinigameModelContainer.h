#pragma once

#include "Framework/Vantor/Models/VTModelContainer.h"

namespace parlor {

// Base of the state of one mini-game level. Level containers live only in memory: the level's
// commands set and destroy them, and the save skips them.
class AbstractMinigameModelContainer : public VTModelContainer {
public:
    bool IsPersistent() const override { return false; }
    // std::logic_error: a level container is never stored.
    void ToJson(nlohmann::json& json) const override;
    void FromJson(const nlohmann::json& json) override;

protected:
    AbstractMinigameModelContainer() = default;
};

}  // namespace parlor
