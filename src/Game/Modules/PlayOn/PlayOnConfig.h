/*
 * Keeps the play-on offers as one list and exposes it to any visitor through Fields. The order of
 * the list matters, since PlayOnDataProvider returns its first match.
 */
#pragma once

#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/PlayOn/PlayOnBoosterEntry.h"

namespace parlor {

// The play-on offers. A singleton config.
class PlayOnConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::vector<PlayOnBoosterEntry> PlayOnBoosters;

    template <class V>
    void Fields(V& v) {
        v("PlayOnBoosters", PlayOnBoosters);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
