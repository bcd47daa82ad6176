#include "Game/Modules/Lives/LifeRegenerationConfig.h"

#include <string>

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

void LifeRegenerationConfig::ReadJson(const nlohmann::json& asset) {
    const std::int32_t kept = MaxLives;
    VTConfigJson::Read(*this, asset);
    KeepSoundMaxLives(kept, "the config asset");
}

// The refill price is a record, which overrides do not reach.
void LifeRegenerationConfig::ApplyOverrides(const nlohmann::json& element) {
    const std::int32_t kept = MaxLives;
    ConfigOverrides::Apply(*this, element);
    KeepSoundMaxLives(kept, "a remote override");
}

void LifeRegenerationConfig::KeepSoundMaxLives(std::int32_t kept, const char* source) {
    // No lives at all would refuse every level start for good.
    if (MaxLives > 0) return;
    ELog::LogError(std::string(RefusedMaxLivesMessage) + std::to_string(MaxLives) + " from " + source + "; keeping " +
                   std::to_string(kept));
    MaxLives = kept;
}

}  // namespace parlor
