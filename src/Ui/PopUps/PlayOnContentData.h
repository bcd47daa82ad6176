#pragma once

#include <string>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/PlayOn/MiniGameFailReason.h"

namespace parlor {

// One piece of a mini-game's play-on content: shown when the offer is for that game and that
// reason for losing.
struct PlayOnContentData {
    MiniGameType MiniGame = MiniGameType::TableSort;
    MiniGameFailReason FailReason = MiniGameFailReason::OutOfAttempts;
    // The key of a template whose root holds a PlayOnPopUpContentWidget; empty for none.
    std::string ContentPrefab;
    // The line on the tag shown with the content; empty for no tag.
    std::string TagText;
};

}  // namespace parlor
