#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"

#include <algorithm>

namespace parlor {

void PlayableMiniGamesService::Add(MiniGameType game, std::string title, bool boardDrawn) {
    auto found = std::find_if(_entries.begin(), _entries.end(), [game](const Entry& e) { return e.Game == game; });
    if (found != _entries.end()) {
        found->Title = std::move(title);
        found->BoardDrawn = boardDrawn;
        return;
    }
    _entries.push_back({game, std::move(title), boardDrawn});
}

bool PlayableMiniGamesService::IsPlayable(MiniGameType game) const {
    return std::any_of(_entries.begin(), _entries.end(), [game](const Entry& e) { return e.Game == game; });
}

bool PlayableMiniGamesService::CanStart(MiniGameType game, bool withoutBoard) const {
    auto found = std::find_if(_entries.begin(), _entries.end(), [game](const Entry& e) { return e.Game == game; });
    return found != _entries.end() && (found->BoardDrawn || withoutBoard);
}

}  // namespace parlor
