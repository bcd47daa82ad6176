/*
 * Holds the ordered list of save migrations and runs it against a stored save. ApplyMigration
 * first has RestoreLostList refill a lost list of applied names, then creates one command per
 * entry, executes those whose check passes and finishes with the two progression repairs. The
 * names in the meta container's AppliedMigrations are the shared state: a migration refuses to run
 * once its own is there. Init has to come first, since it supplies both services.
 */
#include "Game/Modules/Migrations/ModelContainerMigrationService.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Main/CreateMinigamesProgressionCommand.h"
#include "Game/Modules/Main/FixRemovedMinigamesCommand.h"
#include "Game/Modules/Migrations/DisableTutorialCompletionGiftForPostTutorialPlayersMigrationCommand.h"
#include "Game/Modules/Migrations/GrantInitialAvatarsMigrationCommand.h"
#include "Game/Modules/Migrations/GrantStarsFromGainedStarsMigrationCommand.h"
#include "Game/Modules/Migrations/TemplateMigrationCommand.h"
#include "Game/Modules/Migrations/UseMinigameTypeForProgressionKeyMigrationCommand.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

namespace {
template <class T>
ModelContainerMigrationService::MigrationEntry Entry() {
    // The lambda captures nothing, so it converts to the plain function pointer that Create is. T
    // must be constructible without arguments, and its Name is also what saves record: with a
    // changed Name, a save that already has the old one would count the migration as not applied.
    return {T::Name, [] { return std::shared_ptr<VTCommand<>>(std::make_shared<T>()); }};
}
}  // namespace

const std::vector<ModelContainerMigrationService::MigrationEntry>& ModelContainerMigrationService::MigrationCommands() {
    // Built once, on the first call. The service's default constructor copies this list.
    static const std::vector<MigrationEntry> commands{
        Entry<TemplateMigrationCommand>(),
        Entry<UseMinigameTypeForProgressionKeyMigrationCommand>(),
        Entry<DisableTutorialCompletionGiftForPostTutorialPlayersMigrationCommand>(),
        Entry<GrantStarsFromGainedStarsMigrationCommand>(),
        Entry<GrantInitialAvatarsMigrationCommand>(),
    };
    return commands;
}

std::vector<std::string> ModelContainerMigrationService::MigrationNames() {
    std::vector<std::string> names;
    for (const MigrationEntry& entry : MigrationCommands()) names.push_back(entry.Name);
    return names;
}

ModelContainerMigrationService::ModelContainerMigrationService(std::vector<MigrationEntry> migrations)
    : _migrations(std::move(migrations)) {
    _receivesUpdates = false;
}

void ModelContainerMigrationService::Init(ContextBase& context) {
    _commandService = &context.GetService<CommandService>();
    // Optional, unlike the command service: when it is null, RestoreLostList returns without
    // touching anything and the migrations still get their turn.
    _containerService = context.TryGetService<IModelContainerService>();
    std::set<std::string> seen;
    // insert reports false for a name already in the set. A repeat is only logged; both entries
    // stay in the list.
    for (const MigrationEntry& entry : _migrations)
        if (!seen.insert(entry.Name).second) ELog::LogError(std::string(DuplicateNameMessage) + entry.Name);
}

void ModelContainerMigrationService::ApplyMigration() {
    if (!_commandService) throw std::logic_error("ModelContainerMigrationService: ApplyMigration before Init");
    // Has to come before any CanExecute below, because those checks look at the recorded names.
    // Done later, a save that lost its list would have its migrations applied a second time.
    RestoreLostList();
    std::vector<VTCommand<>*> commands;
    // All commands are added before the first one executes. Each is then asked CanExecute just
    // before its own turn, so it sees what the earlier migrations left in the save.
    for (const MigrationEntry& entry : _migrations) commands.push_back(&_commandService->AddCommand(entry.Create()));
    for (VTCommand<>* command : commands)
        if (command->CanExecute()) command->Execute();

    // The repairs come after the migrations, so they meet progression entries in the form the key
    // migration leaves. Removed games are dealt with before missing progression is created.
    auto& fixRemoved = FixRemovedMinigamesCommandExtensions::GetFixRemovedMinigamesCommand(*_commandService);
    if (fixRemoved.CanExecute()) fixRemoved.Execute();
    auto& createProgression =
        CreateMinigamesProgressionCommandExtensions::GetCreateMinigamesProgressionCommand(*_commandService, false);
    if (createProgression.CanExecute()) createProgression.Execute();
}

void ModelContainerMigrationService::RestoreLostList() {
    const auto meta = _containerService ? _containerService->GetContainer<GameMetaModelContainer>() : nullptr;
    // A save not yet in the new form proves nothing about its list, so the migrations run as
    // usual.
    if (!meta || !UseMinigameTypeForProgressionKeyMigrationCommand::IsMigrated(*meta)) return;
    const std::string marker = UseMinigameTypeForProgressionKeyMigrationCommand::Name;
    // A custom list without the key migration gives no ground for the conclusion below, so its
    // names are not filled in.
    const bool knowsMarker = std::any_of(_migrations.begin(), _migrations.end(), [&](const MigrationEntry& e) { return e.Name == marker; });
    auto& applied = meta->AppliedMigrations;
    // A recorded marker means the list was not lost. Otherwise only missing names are appended:
    // with the game's five migrations, a migrated save holding just "TemplateMigration" gains the
    // other four, and an empty list gains all five.
    if (!knowsMarker || std::find(applied.begin(), applied.end(), marker) != applied.end()) return;
    // Only a migrated save has that form, and a migration records its name as it runs: what is
    // missing was applied. Granting again (stars) or dropping again (progression) would cost the player.
    for (const MigrationEntry& entry : _migrations)
        if (std::find(applied.begin(), applied.end(), entry.Name) == applied.end()) applied.push_back(entry.Name);
    // Saved at once, as a migration's chain would be, so the next start finds the list whole.
    _containerService->SaveContainers(false);
    ELog::LogError(std::string("[ModelContainerMigrationService] ") + ListRestoredMessage +
                   ": the save's progression is migrated but its list of applied migrations was lost; recorded them all, ran none");
}

}  // namespace parlor
