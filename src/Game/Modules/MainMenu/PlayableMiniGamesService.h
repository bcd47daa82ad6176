#pragma once

#include <string>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

// The mini-games whose scene and game manager exist. A game joins by adding itself here
// (GameRegistrations); until then its card on the main menu's grid and the game switcher start
// nothing.
class PlayableMiniGamesService final : public VTService<> {
public:
    struct Entry {
        MiniGameType Game = MiniGameType::TableSort;
        // The game's name for the tools.
        std::string Title;
        // False while the game's levels run without a drawn board.
        bool BoardDrawn = true;
    };

    PlayableMiniGamesService() { _receivesUpdates = false; }
    void Init(ContextBase&) override {}
    void Activate() override {}

    // A game added again keeps its place and takes the new title.
    void Add(MiniGameType game, std::string title, bool boardDrawn = true);
    const std::vector<Entry>& Entries() const { return _entries; }
    bool IsPlayable(MiniGameType game) const;
    // Playable and with its board drawn, or without one when `withoutBoard` lets it; a card that
    // cannot start says its game is coming.
    bool CanStart(MiniGameType game, bool withoutBoard) const;

private:
    const Entry* Find(MiniGameType game) const;

    std::vector<Entry> _entries;
};

}  // namespace parlor
