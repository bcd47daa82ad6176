#pragma once

namespace parlor {

class PlayOnCommand;

// What the player chose in the play-on offer. The popups only decide; the game manager executes
// the command when the player chose to play on.
struct PlayOnUserDecisionResult {
    bool DidActivatePlayOn = false;
    // The command to execute when the player chose to play on; null when no offer was made.
    PlayOnCommand* Command = nullptr;
};

}  // namespace parlor
