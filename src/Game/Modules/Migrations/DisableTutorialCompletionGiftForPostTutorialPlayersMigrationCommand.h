/*
 * Declares a one-time change to the save that is decided by level progress. Init fetches the
 * progression provider that Migrate reads, so it must run first.
 */
#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Migrations/MigrationCommandBase.h"

namespace parlor {

class GameMetaModelContainer;
class LevelProgressionDataProvider;

// Players who finished a tutorial bundle before the tutorial-completion gift existed do not get it.
class DisableTutorialCompletionGiftForPostTutorialPlayersMigrationCommand final : public MigrationCommandBase {
public:
    // Written to the save's AppliedMigrations; under another name, the migration would run again
    // on saves that already had it.
    static constexpr const char* Name = "DisableTutorialCompletionGiftForPostTutorialPlayersMigration";

    explicit DisableTutorialCompletionGiftForPostTutorialPlayersMigrationCommand(Params parameters = {}) : MigrationCommandBase(std::move(parameters), Name) {}
    void Init(ContextBase& context) override;

protected:
    void Migrate(GameMetaModelContainer& meta) override;

private:
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(DisableTutorialCompletionGiftForPostTutorialPlayersMigrationCommand)

}  // namespace parlor
