#pragma once

#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"

namespace parlor {

struct MiniGamePopUpContent;

// The titles of the level-lose popup: a game's own text, else the default; the quit text when the
// player left the level.
class LosePopUpConfig {
public:
    static constexpr const char* DefaultText = "Game Over!";
    static constexpr const char* DefaultLevelQuitText = "Level Quit!";

    struct Data {
        parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
        std::string Text;
    };

    LosePopUpConfig() = default;
    explicit LosePopUpConfig(std::vector<Data> texts) : _texts(std::move(texts)) {}
    // The games' own lose texts; a game with an empty text keeps the default.
    static LosePopUpConfig FromContents(const std::vector<MiniGamePopUpContent>& contents);

    // The first text of `miniGame`; the default text when it has none.
    const std::string& GetTextForMiniGame(MiniGameType miniGame) const;
    const std::string& LevelQuitText() const { return _levelQuitText; }

private:
    std::string _defaultText = DefaultText;
    std::string _levelQuitText = DefaultLevelQuitText;
    std::vector<Data> _texts;
};

}  // namespace parlor
