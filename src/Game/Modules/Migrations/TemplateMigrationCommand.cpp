/*
 * Supplies an empty migration step, so running the command only records its name.
 */
#include "Game/Modules/Migrations/TemplateMigrationCommand.h"

namespace parlor {

void TemplateMigrationCommand::Migrate(GameMetaModelContainer&) {}

}  // namespace parlor
