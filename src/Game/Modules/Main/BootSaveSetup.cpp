/*
 * Carries out the two ways the boot gets a usable save, through services taken from the locator:
 * migrating the stored containers, or running the start-game command.
 */
#include "Game/Modules/Main/BootSaveSetup.h"

#include <cstdint>

#include "Game/Modules/Main/StartGameCommand.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Game/Modules/Migrations/ModelContainerMigrationService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"

namespace parlor {

void BootSaveSetup::ApplyMigrations(ServiceLocator& locator) { locator.Get<ModelContainerMigrationService>().ApplyMigration(); }

// Reads the start config at the moment of the call, so remote and local config changes must
// already be applied.
void BootSaveSetup::StartNewGame(ServiceLocator& locator, int utcOffsetSeconds) {
    const auto* startConfig = locator.Get<ConfigService>().GetConfigSingleton<StartGameConfig>();
    StartGameCommandExtensions::ExecuteStartGameCommand(locator.Get<CommandService>(), startConfig,
                                                        static_cast<std::int32_t>(utcOffsetSeconds));
}

}  // namespace parlor
