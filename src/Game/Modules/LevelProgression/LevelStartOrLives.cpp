/*
 * Asks the game's StartMinigameCommand whether it may run, then either hands that command to the
 * caller's start or turns the status from the check into one of the refusal answers. The reason is
 * written before the kinds of refusal are told apart, so the caller gets it for missing lives as
 * well.
 */
#include "Game/Modules/LevelProgression/LevelStartOrLives.h"

#include <memory>

#include "Commands/CommandBase.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/CommandService/CommandService.h"

namespace parlor {

LevelStartOrLives::Answer LevelStartOrLives::Run(ContextBase& context, const Request& request,
                                                 const std::function<void(StartMinigameCommand&)>& start, std::string* reason) {
    StartMinigameCommand& command = StartMinigameCommandExtensions::GetStartMinigameCommand(context.GetService<CommandService>(), request.Game);
    StartMinigameCommand::Status status;
    bool allowed = false;
    if (request.OnceEnded) {
        allowed = command.CanStartOnceEnded(status);
    } else {
        std::shared_ptr<const StartMinigameCommand::Status> checked;
        allowed = command.CanExecute(checked, true);
        // The pointer may come back null; the default status then decides the answer below.
        if (checked) status = *checked;
    }
    if (allowed) {
        // An empty start still answers Started, though nothing has been run.
        if (start) start(command);
        return Answer::Started;
    }
    if (reason) *reason = status.ReasonMessage;
    if (!status.AreLivesMissing) return Answer::Refused;
    if (!request.OpenLivesPopUp) return Answer::LivesMissing;
    auto popUp = CommandBase::Create<LivesCenterPopUpCommand>(context, request.LivesSource);
    // The callback has to be set first, because StartCommand takes over popUp.
    if (request.AfterLivesPopUp) popUp->SetOnClosed(request.AfterLivesPopUp);
    CommandExtensions::StartCommand(std::move(popUp));
    return Answer::LivesPopUp;
}

}  // namespace parlor
