/*
 * Connects booster command names to the code that obtains the matching triple match command.
 * Register stores one capture-free lambda per name in the dispatch service; when a lambda is
 * called, it receives the command service and the booster's arguments and passes on the command
 * that the extension function returns.
 */
#include "Game/Minigames/TripleMatch/Extensions/TRMBoosterCommands.h"

#include "Game/Minigames/TripleMatch/Commands/TRMAddExtraTimeBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMMagnetBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMResetTrayItemsCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMShuffleBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimeFreezeCommand.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"

namespace parlor::triplematch {

// The names are plain strings that have to equal those in the dispatch's table; the compiler can't
// catch a mismatch. Each lambda spells out its reference return type because a deduced one would
// drop the reference and return by value.
void TRMBoosterCommands::Register(BoosterDispatchService& dispatch) {
    using Args = BoosterGameCommandArgs;
    // Only this command and the time freeze take a value from the arguments, each from its own
    // field: AddedSeconds here, DurationSeconds there.
    dispatch.RegisterGameCommand("TRMAddExtraTimeBoosterCommand", [](CommandService& service, const Args& args) -> VTCommand<>& {
        return TRMAddExtraTimeBoosterCommandExtensions::GetTRMAddExtraTimeBoosterCommand(service, args.AddedSeconds);
    });
    dispatch.RegisterGameCommand("TRMResetTrayItemsCommand", [](CommandService& service, const Args&) -> VTCommand<>& {
        return TRMResetTrayItemsCommandExtensions::GetTRMResetTrayItemsCommand(service);
    });
    dispatch.RegisterGameCommand("TRMTimeFreezeCommand", [](CommandService& service, const Args& args) -> VTCommand<>& {
        return TRMTimeFreezeCommandExtensions::GetTRMTimeFreezeCommand(service, args.DurationSeconds);
    });
    dispatch.RegisterGameCommand("TRMMagnetBoosterCommand", [](CommandService& service, const Args&) -> VTCommand<>& {
        return TRMMagnetBoosterCommandExtensions::GetTRMMagnetBoosterCommand(service);
    });
    dispatch.RegisterGameCommand("TRMShuffleBoosterCommand", [](CommandService& service, const Args&) -> VTCommand<>& {
        return TRMShuffleBoosterCommandExtensions::GetTRMShuffleBoosterCommand(service);
    });
}

}  // namespace parlor::triplematch
