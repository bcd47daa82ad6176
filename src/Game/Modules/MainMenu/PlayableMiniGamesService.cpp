/*
 * Keeps a short list with at most one entry per game, since the only insertion searches for a
 * match first; the yes-or-no queries go through the same linear search.
 */
#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"

#include <algorithm>

namespace parlor {

void PlayableMiniGamesService::Add(MiniGameType game, std::string title, bool boardDrawn) {
    if (const Entry* known = Find(game)) {
        // Find returns a const pointer into the vector, so its distance from data() gives the
        // index for writable access: the third entry gives 2.
        Entry& entry = _entries[static_cast<std::size_t>(known - _entries.data())];
        entry.Title = std::move(title);
        entry.BoardDrawn = boardDrawn;
        return;
    }
    _entries.push_back({game, std::move(title), boardDrawn});
}

bool PlayableMiniGamesService::IsPlayable(MiniGameType game) const { return Find(game) != nullptr; }

bool PlayableMiniGamesService::CanStart(MiniGameType game, bool withoutBoard) const {
    const Entry* entry = Find(game);
    return entry && (entry->BoardDrawn || withoutBoard);
}

const PlayableMiniGamesService::Entry* PlayableMiniGamesService::Find(MiniGameType game) const {
    auto found = std::find_if(_entries.begin(), _entries.end(), [game](const Entry& e) { return e.Game == game; });
    return found == _entries.end() ? nullptr : &*found;
}

}  // namespace parlor
