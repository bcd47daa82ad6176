#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/LevelProgression/SavedMiniGameType.h"

namespace parlor {

// Per mini-game: the transition curtain's icon and text, the recipe icons and the goal texts.
// Sprites are sprite-library keys; games are numbers, as in the save. An optional singleton config.
class TransitionScreenConfigScriptable : public VTConfig {
public:
    using BaseConfig = VTConfig;

    struct TransitionData : VTData {
        MiniGameType gameType = MiniGameType::TableSort;
        std::string icon;
        std::string iconItem;
        std::string desc;
        template <class V>
        void Fields(V& v) {
            SavedMiniGameType type{&gameType};
            v("gameType", type);
            v("icon", icon);
            v("iconItem", iconItem);
            v("desc", desc);
        }
        bool operator==(const TransitionData&) const = default;
    };
    struct RecipyData : VTData {
        MiniGameType gameType = MiniGameType::TableSort;
        std::string icon;
        std::string iconFrame;
        template <class V>
        void Fields(V& v) {
            SavedMiniGameType type{&gameType};
            v("gameType", type);
            v("icon", icon);
            v("iconFrame", iconFrame);
        }
        bool operator==(const RecipyData&) const = default;
    };
    struct GoalData : VTData {
        MiniGameType gameType = MiniGameType::TableSort;
        std::string title;
        std::string desc;
        template <class V>
        void Fields(V& v) {
            SavedMiniGameType type{&gameType};
            v("gameType", type);
            v("title", title);
            v("desc", desc);
        }
        bool operator==(const GoalData&) const = default;
    };

    std::vector<TransitionData> data;
    std::vector<RecipyData> recipyData;
    std::vector<GoalData> goalData;

    template <class V>
    void Fields(V& v) {
        v("data", data);
        v("recipyData", recipyData);
        v("goalData", goalData);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;

    // The first entry of the game, with true; else a zeroed record and false.
    bool TryGetTransitionData(MiniGameType gameType, TransitionData& result) const;
    bool TryGetRecipyData(MiniGameType gameType, RecipyData& result) const;
    bool TryGetGoalData(MiniGameType gameType, GoalData& result) const;
    // The item icon of the game's first transition entry.
    std::optional<std::string> TryGetIconSprite(MiniGameType gameType) const;
};

}  // namespace parlor
