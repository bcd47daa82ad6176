/*
 * Reads booster configs and answers which minigames offer a booster and what text describes it
 * there. Text specific to a minigame takes precedence over the text on the linked resource.
 */
#include "Game/Modules/Booster/BoosterConfig.h"

#include <algorithm>

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void BoosterConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void BoosterConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

// An entry for the game is enough, even if its descriptions are empty.
bool BoosterConfig::IsOfferedIn(MiniGameType type) const {
    return std::any_of(MinigameBoosterButtons.begin(), MinigameBoosterButtons.end(),
                       [type](const BoosterMinigameEntry& e) { return e.MiniGameType == type; });
}

std::string BoosterConfig::GetDescriptionForMinigame(MiniGameType type, bool isConfirmation,
                                                     ConfigService* configService) const {
    const auto entry = std::find_if(MinigameBoosterButtons.begin(), MinigameBoosterButtons.end(),
                                    [type](const BoosterMinigameEntry& e) { return e.MiniGameType == type; });
    if (entry != MinigameBoosterButtons.end()) {
        const std::string& text = isConfirmation ? entry->ConfirmationDescription : entry->Description;
        // An empty text falls through to the resource's text of the same kind: a missing
        // confirmation text is not replaced by the entry's plain description.
        if (!text.empty()) return text;
    }
    // The type needs its namespace here because the member ResourceConfig hides it inside this
    // class.
    const parlor::ResourceConfig* resource = ResourceConfig.Get(configService);
    // With neither an entry text nor a resource, the result is an empty string.
    if (!resource) return {};
    return isConfirmation ? resource->BoosterConfirmationDescription : resource->BoosterDescription;
}

}  // namespace parlor
