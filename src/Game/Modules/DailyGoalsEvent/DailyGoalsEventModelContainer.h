#pragma once

#include <string>
#include <vector>

#include "Framework/Vantor/Models/VTModelContainer.h"
#include "Game/Modules/DailyGoalsEvent/DGEModel.h"

namespace parlor {

// The saved state of the running daily-goals event; it exists only while the event runs, so no
// container means no event. Registered globally while loaded.
class DailyGoalsEventModelContainer final : public VTModelContainer {
public:
    static constexpr const char* DroppedGoalMessage = "[DailyGoalsEvent] Dropped a saved goal whose config is not loaded: ";

    DGEModel GoalsModel;

    template <class V>
    void Fields(V& v) {
        v("GoalsModel", GoalsModel);
    }

    bool RegisterToContext() const override { return true; }
    // Once the configs are loaded, drops the goals whose config is no longer a loaded goal
    // config; the others keep their order, progress and state.
    void OnAfterLoad(ConfigService& configService) override;
    void ToJson(nlohmann::json& json) const override;
    void FromJson(const nlohmann::json& json) override;
    std::vector<std::string> FromJsonKeepingSound(const nlohmann::json& json) override;
};

}  // namespace parlor
