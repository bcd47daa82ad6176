#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Game/Core/MiniGameType.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// The main menu's bottom-bar tabs.
enum class BottomBarTabs : std::int32_t { Main = 0, Shop = 1, DailyGoals = 2, StarGallery = 3, ComingSoon = 4 };
// "Main", "Shop", ...; empty outside the enumeration.
std::string BottomBarTabName(BottomBarTabs tab);

// Analytics record "MainMenuInteracted": an interaction with the main menu (a tab switch, a card
// tapped), with the tab switched to and from and the mini-game concerned where there is one.
class MainMenuInteracted final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    enum class Interaction : std::int32_t {
        LockedGameTap = 0,
        MostPlayedGameTap = 1,
        SwitchedTab = 2,
        UnlockedGameTap = 3,
        UnlockingGameTap = 4,
    };
    static std::string InteractionName(Interaction interaction);

    MainMenuInteracted() = default;
    MainMenuInteracted(std::optional<BottomBarTabs> toTab, std::optional<MiniGameType> minigameType, Interaction interaction,
                       std::optional<BottomBarTabs> fromTab)
        : FromTab(fromTab), InteractionKind(interaction), MinigameType(minigameType), ToTab(toTab) {}

    std::string ToJson() const override;
    std::string GetName() const override { return "MainMenuInteracted"; }

    std::optional<BottomBarTabs> FromTab;
    Interaction InteractionKind = Interaction::SwitchedTab;
    std::optional<MiniGameType> MinigameType;
    std::int64_t SchemaVersion = Version;
    std::optional<BottomBarTabs> ToTab;
};

}  // namespace parlor
