#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"

#include <algorithm>

#include "Game/Core/LevelSequenceData.h"

namespace parlor {

void PlayableMiniGamesService::Add(MiniGameType game, std::string title) {
    auto found = std::find_if(_entries.begin(), _entries.end(), [game](const Entry& e) { return e.Game == game; });
    if (found != _entries.end()) {
        found->Title = std::move(title);
        return;
    }
    _entries.push_back({game, std::move(title)});
}

bool PlayableMiniGamesService::IsPlayable(MiniGameType game) const {
    return std::any_of(_entries.begin(), _entries.end(), [game](const Entry& e) { return e.Game == game; });
}

bool PlayableMiniGamesService::CanStart(MiniGameType game, const LevelSequenceData* sequence) const {
    return IsPlayable(game) && sequence && !sequence->Levels.empty();
}

}  // namespace parlor
