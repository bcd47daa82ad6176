#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Migrations/MigrationCommandBase.h"

namespace parlor {

class GameMetaModelContainer;
class LevelProgressionDataProvider;

// Progression entries were keyed by level-sequence name; they are keyed by mini-game type now.
// Entries whose name is not a known sequence are dropped. A progression already in the new form
// is left as it is, so running the migration again changes nothing.
class UseMinigameTypeForProgressionKeyMigrationCommand final : public MigrationCommandBase {
public:
    static constexpr const char* Name = "UseMinigameTypeForProgressionKey";

    // The old sequence names and the games they stand for; compared exactly.
    static const std::vector<std::pair<std::string, MiniGameType>>& SequenceNameTable();
    // Entries there, none of them named, and no unlocking sequence named: migrated already.
    static bool IsMigrated(const GameMetaModelContainer& meta);

    explicit UseMinigameTypeForProgressionKeyMigrationCommand(Params parameters = {}) : MigrationCommandBase(std::move(parameters), Name) {}
    void Init(ContextBase& context) override;

protected:
    void Migrate(GameMetaModelContainer& meta) override;

private:
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(UseMinigameTypeForProgressionKeyMigrationCommand)

}  // namespace parlor
