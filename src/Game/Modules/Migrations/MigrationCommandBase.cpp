/*
 * Keeps a migration from being applied twice to one save: the check refuses when the save is
 * absent or already lists the name, and execution runs the subclass's Migrate.
 */
#include "Game/Modules/Migrations/MigrationCommandBase.h"

#include <algorithm>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void MigrationCommandBase::UpdateContainers() {
    _gameMetaModelContainer = _containerService ? _containerService->GetContainer<GameMetaModelContainer>() : nullptr;
}

bool MigrationCommandBase::CanExecuteInternal(const Params&, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    const auto& applied = _gameMetaModelContainer->AppliedMigrations;
    if (std::find(applied.begin(), applied.end(), _migrationName) != applied.end()) {
        status.ReasonMessage = AlreadyAppliedMessage;
        return false;
    }
    return true;
}

void MigrationCommandBase::ExecuteInternal(const Params&, const Status&, Result&) {
    // Relies on CanExecuteInternal having found the container. The name is added last, so a
    // Migrate that throws is not recorded as applied.
    Migrate(*_gameMetaModelContainer);
    _gameMetaModelContainer->AppliedMigrations.push_back(_migrationName);
}

}  // namespace parlor
