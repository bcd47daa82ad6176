#pragma once

#include <memory>
#include <string>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Game/Modules/Migrations/IMigrationCommand.h"

namespace parlor {

class GameMetaModelContainer;

// What every save migration shares: it works on the loaded meta container, refuses once its
// name is recorded there, and records its name when it runs.
class MigrationCommandBase : public VTCommand<VTCommand<>::Params>, public IMigrationCommand {
public:
    static constexpr const char* AlreadyAppliedMessage = "Migration already applied.";
    static constexpr const char* NoSaveMessage = "No save to migrate.";

    const std::string& MigrationName() const override { return _migrationName; }
    void UpdateContainers() override;

protected:
    MigrationCommandBase(Params parameters, std::string migrationName)
        : VTCommand(std::move(parameters)), _migrationName(std::move(migrationName)) {}

    // The migration's change of the save; the name is recorded after it.
    virtual void Migrate(GameMetaModelContainer& meta) = 0;

    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;

private:
    std::string _migrationName;
};

}  // namespace parlor
