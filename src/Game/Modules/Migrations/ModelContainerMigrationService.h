#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Framework/Vantor/Services/VTService.h"

namespace parlor {

class CommandService;
class IModelContainerService;

// Brings a stored save up to date: runs every save migration not yet recorded in it, in the one
// fixed order, each as a chain of its own, then repairs the mini-game progression for games the
// collection removed or added.
class ModelContainerMigrationService final : public VTService<> {
public:
    static constexpr const char* DuplicateNameMessage = "Migration Commands are not unique: ";
    static constexpr const char* ListRestoredMessage = "SaveMigrationsRestored";

    struct MigrationEntry {
        std::string Name;
        // A fresh command each time: one command service never shares its commands.
        std::shared_ptr<VTCommand<>> (*Create)();
    };

    // The game's migrations in the order they run.
    static const std::vector<MigrationEntry>& MigrationCommands();
    // Their names, in that order: what a new save records as applied.
    static std::vector<std::string> MigrationNames();

    ModelContainerMigrationService() : ModelContainerMigrationService(MigrationCommands()) {}
    // Another list of migrations (tests).
    explicit ModelContainerMigrationService(std::vector<MigrationEntry> migrations);

    // Resolves the command service and logs every name that is listed twice.
    void Init(ContextBase& context) override;
    void Activate() override {}

    // For a stored save, once per start: adds every migration to the command service and
    // executes those that can execute; then FixRemovedMinigamesCommand and
    // CreateMinigamesProgressionCommand (not a new game), each when it can execute. A save whose
    // progression is migrated but whose list lacks that migration lost its list (missing,
    // malformed or emptied): every name is recorded again and none runs a second time.
    void ApplyMigration();

private:
    void RestoreLostList();

    std::vector<MigrationEntry> _migrations;
    CommandService* _commandService = nullptr;
    IModelContainerService* _containerService = nullptr;
};

}  // namespace parlor
