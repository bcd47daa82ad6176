/*
 * Runs each debug action as a command through the command service, so the lives record is not
 * touched directly from here.
 */
#include "Game/Modules/Lives/LivesCheats.h"

#include "Contexts/ContextBase.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Lives/RemoveInfiniteLivesCommand.h"
#include "Game/Modules/Lives/ResetInfiniteLivesGiftFlagCommand.h"
#include "Services/CommandService/CommandService.h"

namespace parlor {

LivesCheats::LivesCheats(ContextBase& context) : _commandService(&context.GetService<CommandService>()) {}

// Takes the inventory route, adding one endless-life item, and not AddEndlessLivesTimeCommand; the
// Cheat source sets the grant apart from level rewards.
void LivesCheats::AddInfiniteLife2h() {
    AddResourcesCommandExtensions::ExecuteAddResourcesCommand(
        *_commandService, ResourceCollection(ResourceData(ResourceConfigConstants::MinigameLifeEndless2h, 1)),
        ResourceChanged::Source::Cheat, std::optional<std::string>());
}

void LivesCheats::RemoveInfiniteLives() { RemoveInfiniteLivesCommandExtensions::ExecuteRemoveInfiniteLivesCommand(*_commandService); }

// Makes no change to the flag itself; the command does.
void LivesCheats::ResetFreeInfiniteLifeGiftFlag() {
    ResetInfiniteLivesGiftFlagCommandExtensions::ExecuteResetInfiniteLivesGiftFlagCommand(*_commandService);
}

}  // namespace parlor
