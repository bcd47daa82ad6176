#pragma once

#include <string>
#include <vector>

#include "Framework/Vantor/Models/VTModelContainer.h"
#include "Vantor/VTTimestamp.h"

namespace parlor {

// The meta-game save: the models the player keeps between levels, with the save's own
// bookkeeping. A new container starts empty; it is registered globally while loaded.
class GameMetaModelContainer : public VTModelContainer {
public:
    // Stamped with the game clock's UTC time at every save, also while the save is frozen.
    VTTimestamp SaveTimestamp;
    // While true, only the save-freeze command's own chain writes the store.
    bool IsSaveGameFrozen = false;
    // Names of the save migrations already applied, in the order applied.
    std::vector<std::string> AppliedMigrations;

    bool RegisterToContext() const override { return true; }
    void ToJson(nlohmann::json& json) const override;
    void FromJson(const nlohmann::json& json) override;

    template <class V>
    void Fields(V& v) {
        v("SaveTimestamp", SaveTimestamp);
        v("IsSaveGameFrozen", IsSaveGameFrozen);
        v("AppliedMigrations", AppliedMigrations);
    }
};

}  // namespace parlor
