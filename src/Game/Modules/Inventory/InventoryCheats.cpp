/*
 * Grants coins through the ordinary add-resources command rather than by writing to the inventory
 * model, and marks the change with the Cheat source.
 */
#include "Game/Modules/Inventory/InventoryCheats.h"

#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Services/CommandService/CommandService.h"
#include "Services/LocatorService/ServiceLocator.h"

namespace parlor {

InventoryCheats::InventoryCheats(ServiceLocator& locator) : _commandService(&locator.Get<CommandService>()) {}

void InventoryCheats::Add10000Coins() {
    // The empty optional means that no string accompanies the grant.
    AddResourcesCommandExtensions::ExecuteAddResourcesCommand(
        *_commandService, ResourceCollection(ResourceData(ResourceConfigConstants::Coins, 10000)), ResourceChanged::Source::Cheat,
        std::optional<std::string>());
}

}  // namespace parlor
