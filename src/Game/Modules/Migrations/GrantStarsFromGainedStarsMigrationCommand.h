#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Migrations/MigrationCommandBase.h"

namespace parlor {

class GameMetaModelContainer;

// Stars became an inventory resource: every star earned in levels is worth ten of it.
class GrantStarsFromGainedStarsMigrationCommand final : public MigrationCommandBase {
public:
    static constexpr const char* Name = "GrantStarsFromGainedStars";

    explicit GrantStarsFromGainedStarsMigrationCommand(Params parameters = {}) : MigrationCommandBase(std::move(parameters), Name) {}

protected:
    void Migrate(GameMetaModelContainer& meta) override;
};

PARLOR_COMMAND_EXTENSIONS(GrantStarsFromGainedStarsMigrationCommand)

}  // namespace parlor
