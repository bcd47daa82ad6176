#pragma once

#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/Mastery/MasteryProgressionEntry.h"

namespace parlor {

// A mini-game's ladder of mastery badges, in increasing RequiredWins.
class MasteryProgressionConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::vector<MasteryProgressionEntry> Entries;

    template <class V>
    void Fields(V& v) {
        v("Entries", Entries);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
