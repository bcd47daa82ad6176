/*
 * Connects booster names to liquid-sort commands: each registered callback fetches its command
 * from the command service it is handed and returns it for the dispatch to use. The callbacks
 * capture nothing, so they keep no state between calls.
 */
#include "Game/Minigames/LiquidSort/Extensions/LiquidSortBoosterCommands.h"

#include <memory>

#include "Game/Minigames/LiquidSort/Commands/AddExtraBottleCommand.h"
#include "Game/Minigames/LiquidSort/Commands/LQSShuffleBoosterCommand.h"
#include "Game/Minigames/LiquidSort/Commands/LQSUndoCommand.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"

namespace parlor::liquidsort {

// The name strings are lookup keys, so renaming a command class must not change them unless the
// booster table changes too.
void LiquidSortBoosterCommands::Register(BoosterDispatchService& dispatch) {
    dispatch.RegisterGameCommand("AddExtraBottleCommand", [](CommandService& service, const BoosterGameCommandArgs&) -> VTCommand<>& {
        return AddExtraBottleCommandExtensions::GetAddExtraBottleCommand(service);
    });
    dispatch.RegisterGameCommand("LQSUndoCommand", [](CommandService& service, const BoosterGameCommandArgs&) -> VTCommand<>& {
        return LQSUndoCommandExtensions::GetLQSUndoCommand(service);
    });
    // The cast yields a null pointer both for data of another type and for no data at all; the
    // command is returned in either case.
    dispatch.RegisterGameCommand("LQSShuffleBoosterCommand", [](CommandService& service, const BoosterGameCommandArgs& args) -> VTCommand<>& {
        // Data of another kind is no choice of a bottle.
        return LQSShuffleBoosterCommandExtensions::GetLQSShuffleBoosterCommand(
            service, std::dynamic_pointer_cast<LQSShuffleBoosterAdditionalData>(args.AdditionalData));
    });
}

}  // namespace parlor::liquidsort
