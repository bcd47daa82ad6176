#pragma once

#include <cstdint>
#include <optional>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/PlayOn/MiniGameFailReason.h"

namespace parlor {

class BoosterConfig;
class PlayOnConfig;
struct PlayOnBoosterEntry;

// Reads the play-on offers; keeps no state.
class PlayOnDataProvider : public VTDataProvider {
public:
    void UpdateContainers() override {}

    PlayOnConfig* GetConfig() const;
    // The first offer of that game and reason; null when none.
    const PlayOnBoosterEntry* GetPlayOnConfig(MiniGameType miniGameType, MiniGameFailReason failReason) const;
    // MaxUsesPerAttempt of the first offer matching all three; none when there is none.
    std::optional<std::int32_t> GetMaxUsesPerLevel(MiniGameType miniGameType, MiniGameFailReason failReason,
                                                   const BoosterConfig* boosterConfig) const;
};

}  // namespace parlor
