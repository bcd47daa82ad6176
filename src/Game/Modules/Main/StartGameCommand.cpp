/*
 * Builds a new player's save in a fixed order: the container first, then the child commands that
 * fill it. Each child is fetched from the command service, checked afresh and executed only if its
 * check passes. The check refuses when a meta container is already loaded or the start config is
 * null.
 */
#include "Game/Modules/Main/StartGameCommand.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameCollectionConfig.h"
#include "Game/Modules/LevelProgression/SelectInitialMinigameCommand.h"
#include "Game/Modules/Main/CreateMinigamesProgressionCommand.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Game/Modules/Migrations/ModelContainerMigrationService.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

namespace {
// The container changed inside this chain, so a status cached earlier in it would be stale.
template <class TCommand>
bool CanExecuteNow(TCommand& command) {
    // Only the yes or no is wanted, so the child's status is dropped on return.
    std::shared_ptr<const typename TCommand::Status> status;
    return command.CanExecute(status, true);
}
}  // namespace

void StartGameCommand::Init(ContextBase& context) {
    VTCommand::Init(context);
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
}

bool StartGameCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (_containerService && _containerService->IsMetaContainerLoaded()) {
        status.ReasonMessage = AlreadyStartedMessage;
        return false;
    }
    if (!params.StartConfig) {
        status.ReasonMessage = NoStartConfigMessage;
        return false;
    }
    return true;
}

void StartGameCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    auto meta = std::make_shared<GameMetaModelContainer>();
    // Comes before the children, which work on the save; the writes below go through the same
    // shared pointer.
    CreateContainer(meta);
    meta->PersonalEventsModel.UtcOffsetSeconds = params.UtcOffsetSeconds;
    for (const std::string& name : ModelContainerMigrationService::MigrationNames()) meta->AppliedMigrations.push_back(name);

    auto& createProgression =
        CreateMinigamesProgressionCommandExtensions::GetCreateMinigamesProgressionCommand(*_commandService, true);
    // A refused child is skipped without stopping the command, so the later steps still run.
    if (CanExecuteNow(createProgression)) createProgression.Execute();

    const MinigameCollectionConfig* collection = _levelProgressionDataProvider->GetMinigameCollectionConfig();
    // With a count of 0 the command makes the selection itself, passing 0; with a count of 3, or
    // without a collection, it selects nothing here.
    if (collection && collection->InitialMinigameSelectionCount == 0) {
        auto& select = SelectInitialMinigameCommandExtensions::GetSelectInitialMinigameCommand(*_commandService, 0);
        if (CanExecuteNow(select)) select.Execute();
    }

    // StartConfig needs no test, as CanExecuteInternal refused a null one.
    auto& grant = AddResourcesCommandExtensions::GetAddResourcesCommand(
        *_commandService, params.StartConfig->StartResources, ResourceChanged::Source::NewPlayerGrant, std::nullopt);
    if (CanExecuteNow(grant)) grant.Execute();
}

}  // namespace parlor
