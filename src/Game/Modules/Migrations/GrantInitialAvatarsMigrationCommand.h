#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Migrations/MigrationCommandBase.h"

namespace parlor {

class ConfigService;
class GameMetaModelContainer;

// Grants the starting avatars a player does not own yet and selects the default avatar when none is.
class GrantInitialAvatarsMigrationCommand final : public MigrationCommandBase {
public:
    static constexpr const char* Name = "GrantInitialAvatars";

    explicit GrantInitialAvatarsMigrationCommand(Params parameters = {}) : MigrationCommandBase(std::move(parameters), Name) {}
    void Init(ContextBase& context) override;

protected:
    void Migrate(GameMetaModelContainer& meta) override;

private:
    ConfigService* _configService = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(GrantInitialAvatarsMigrationCommand)

}  // namespace parlor
