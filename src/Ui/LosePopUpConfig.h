#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/LevelProgression/SavedMiniGameType.h"

namespace parlor {

// The level-lose popup's titles: one per mini-game that has its own, a default for the others,
// and the one shown when the player quit. A singleton config.
class LosePopUpConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    struct Data : VTData {
        parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
        std::string text;

        template <class V>
        void Fields(V& v) {
            SavedMiniGameType type{&MiniGameType};
            v("MiniGameType", type);
            v("text", text);
        }
    };

    // The shipped titles, also shown without the config asset.
    static constexpr const char* ShippedDefaultText = "Game Over!";
    static constexpr const char* ShippedLevelQuitText = "Level Quit!";

    std::string _defaultText = ShippedDefaultText;
    std::string _levelQuitText = ShippedLevelQuitText;
    std::vector<Data> _texts;

    template <class V>
    void Fields(V& v) {
        v("DefaultText", _defaultText);
        v("LevelQuitText", _levelQuitText);
        v("Texts", _texts);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;

    // The first entry's text for the game, else the default.
    const std::string& GetTextForMiniGame(parlor::MiniGameType miniGame) const;
    const std::string& LevelQuitText() const { return _levelQuitText; }
};

}  // namespace parlor
