#pragma once

#include <functional>
#include <string>

#include "Commands/LivesCenterPopUpCommand.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

class ContextBase;
class StartMinigameCommand;

// Every play button's way into a level: the start is asked first; when it may run the caller's
// `start` runs it, when lives are missing the out-of-lives popup opens instead, and anything else
// is a refusal the caller answers. Nothing is taken or torn down for a start that cannot run.
class LevelStartOrLives {
public:
    // LivesMissing: lives are missing and the request asked for no popup.
    enum class Answer { Started, LivesPopUp, LivesMissing, Refused };

    struct Request {
        MiniGameType Game = MiniGameType::TableSort;
        LivesCenterPopUpCommand::Source LivesSource = LivesCenterPopUpCommand::Source::MainScreenGameButton;
        // Asked for a retry that ends the playing level first.
        bool OnceEnded = false;
        // False: missing lives open nothing (a second ask after the popup).
        bool OpenLivesPopUp = true;
        // Runs once the out-of-lives popup has closed, whatever it did.
        std::function<void()> AfterLivesPopUp;
    };

    // `reason`, when given, receives a refusal's reason (missing lives included).
    static Answer Run(ContextBase& context, const Request& request, const std::function<void(StartMinigameCommand&)>& start,
                      std::string* reason = nullptr);
};

}  // namespace parlor
