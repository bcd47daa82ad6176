/*
 * Turns a menu interaction into JSON with names for tabs, interactions and the mini-game. Optional
 * fields that are not set are left out altogether, not written as null.
 */
#include "Schemas/GeneratedCode/MainMenuInteracted.h"

#include <nlohmann/json.hpp>

#include "Schemas/GeneratedCode/MinigameSelected.h"

namespace parlor {

// Also used for both tab fields in ToJson, so a renamed text changes from_tab and to_tab together.
std::string BottomBarTabName(BottomBarTabs tab) {
    switch (tab) {
        case BottomBarTabs::Main: return "Main";
        case BottomBarTabs::Shop: return "Shop";
        case BottomBarTabs::DailyGoals: return "DailyGoals";
        case BottomBarTabs::StarGallery: return "StarGallery";
        case BottomBarTabs::ComingSoon: return "ComingSoon";
    }
    // Reached only by a value cast from outside the enumeration.
    return {};
}

std::string MainMenuInteracted::InteractionName(Interaction interaction) {
    switch (interaction) {
        case Interaction::LockedGameTap: return "LockedGameTap";
        case Interaction::MostPlayedGameTap: return "MostPlayedGameTap";
        case Interaction::SwitchedTab: return "SwitchedTab";
        case Interaction::UnlockedGameTap: return "UnlockedGameTap";
        case Interaction::UnlockingGameTap: return "UnlockingGameTap";
    }
    return {};
}

std::string MainMenuInteracted::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    // This tests presence, not value: a set Main, which is 0, is still written.
    if (FromTab) json["from_tab"] = BottomBarTabName(*FromTab);
    json["interaction"] = InteractionName(InteractionKind);
    // The shared helper keeps this text equal to MinigameSelected's for the same game.
    if (MinigameType) json["minigame_type"] = AnalyticsMiniGameText(*MinigameType);
    json["schema_version"] = SchemaVersion;
    if (ToTab) json["to_tab"] = BottomBarTabName(*ToTab);
    return json.dump();
}

}  // namespace parlor
