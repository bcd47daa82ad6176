#pragma once

#include <string>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

// The mini-games a player can reach from the main menu, in the order their play buttons show.
// A game joins once its scene and game manager exist, by adding itself here (GameRegistrations);
// the main menu then shows a play button for it.
class PlayableMiniGamesService final : public VTService<> {
public:
    struct Entry {
        MiniGameType Game = MiniGameType::TableSort;
        // The play button's label.
        std::string Title;
    };

    PlayableMiniGamesService() { _receivesUpdates = false; }
    void Init(ContextBase&) override {}
    void Activate() override {}

    // A game added again keeps its place and takes the new title.
    void Add(MiniGameType game, std::string title);
    const std::vector<Entry>& Entries() const { return _entries; }
    bool IsPlayable(MiniGameType game) const;

    // "Play_ColumnSort": the automation id of the game's play button.
    static std::string PlayButtonId(MiniGameType game);

private:
    std::vector<Entry> _entries;
};

}  // namespace parlor
