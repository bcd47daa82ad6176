#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Migrations/MigrationCommandBase.h"

namespace parlor {

class GameMetaModelContainer;

// A placeholder that records itself and changes nothing: the pattern of a migration.
class TemplateMigrationCommand final : public MigrationCommandBase {
public:
    static constexpr const char* Name = "TemplateMigration";

    explicit TemplateMigrationCommand(Params parameters = {}) : MigrationCommandBase(std::move(parameters), Name) {}

protected:
    void Migrate(GameMetaModelContainer& meta) override;
};

PARLOR_COMMAND_EXTENSIONS(TemplateMigrationCommand)

}  // namespace parlor
