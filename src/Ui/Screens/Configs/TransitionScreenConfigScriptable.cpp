/*
 * Finds a mini-game's record by searching the config's lists in order. The three typed lookups
 * share one search, the icon lookup builds on the transition one, and JSON reading and overrides
 * go to the shared config helpers.
 */
#include "Ui/Screens/Configs/TransitionScreenConfigScriptable.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

namespace {

// Overwrites the result on a miss too, so no values of an earlier lookup remain. The blank
// record's gameType is TableSort, so only the return value tells a miss from a hit.
template <class T>
bool FirstOf(const std::vector<T>& entries, MiniGameType gameType, T& result) {
    for (const T& entry : entries)
        if (entry.gameType == gameType) {
            result = entry;
            return true;
        }
    result = T{};
    return false;
}

}  // namespace

void TransitionScreenConfigScriptable::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void TransitionScreenConfigScriptable::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

bool TransitionScreenConfigScriptable::TryGetTransitionData(MiniGameType gameType, TransitionData& result) const {
    return FirstOf(data, gameType, result);
}

bool TransitionScreenConfigScriptable::TryGetRecipyData(MiniGameType gameType, RecipyData& result) const {
    return FirstOf(recipyData, gameType, result);
}

bool TransitionScreenConfigScriptable::TryGetGoalData(MiniGameType gameType, GoalData& result) const {
    return FirstOf(goalData, gameType, result);
}

std::optional<std::string> TransitionScreenConfigScriptable::TryGetIconSprite(MiniGameType gameType) const {
    TransitionData entry;
    // No value means no entry; an entry without an item icon gives an empty string.
    if (!TryGetTransitionData(gameType, entry)) return std::nullopt;
    return entry.iconItem;
}

}  // namespace parlor
