/*
 * Serializes a mini-game choice and supplies the game text that MainMenuInteracted uses as well.
 */
#include "Schemas/GeneratedCode/MinigameSelected.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string AnalyticsMiniGameText(MiniGameType type) {
    // Folded before the lookup, so both column sorts give the same text.
    if (type == MiniGameType::ColumnSortExt) type = MiniGameType::ColumnSort;
    // A type without a name gives an empty string and never reaches the JSON conversion.
    if (MiniGameTypeName(type).empty()) return {};
    const nlohmann::json text = type;
    return text.get<std::string>();
}

std::string MinigameSelected::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    if (AvailableCount) json["available_count"] = *AvailableCount;
    if (Gameplay) json["gameplay"] = AnalyticsMiniGameText(*Gameplay);
    json["schema_version"] = SchemaVersion;
    json["session_games_played_count"] = SessionGamesPlayedCount;
    return json.dump();
}

}  // namespace parlor
