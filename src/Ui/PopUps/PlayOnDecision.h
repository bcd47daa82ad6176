#pragma once

#include <optional>

#include "Game/Core/Managers/PlayOnUserDecisionResult.h"
#include "engine/async/Task.h"

namespace parlor {

class ContextBase;
class PlayOnCommand;

// The answer a play-on popup owes its opener: a button only records it and closes the popup;
// Complete, from the presenter's Dispose, hands it over exactly once, not activated unless the
// play-on button recorded otherwise. `Command` is left empty for the game manager to fill in.
class PlayOnDecision {
public:
    PlayOnDecision(PlayOnCommand& command, engine::TaskCompletionSource<PlayOnUserDecisionResult> resultCompletionSource)
        : _playOnCommand(&command), _resultCompletionSource(std::move(resultCompletionSource)) {}

    // A continue that cannot be paid opens the shop and leaves the popup open; else records the
    // activation and closes the popup.
    void PlayOn(ContextBase& context);
    void Decline();
    void Complete();

    PlayOnCommand& Command() const { return *_playOnCommand; }
    bool IsRecorded() const { return _pendingResult.has_value(); }

private:
    PlayOnCommand* _playOnCommand;
    engine::TaskCompletionSource<PlayOnUserDecisionResult> _resultCompletionSource;
    std::optional<PlayOnUserDecisionResult> _pendingResult;
};

}  // namespace parlor
