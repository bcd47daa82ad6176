/*
 * Decides whether a booster can act in the running minigame, then counts its use. The check
 * resolves the game and the config, then takes one of two routes: command-based games go through
 * the dispatch table to a command of their own, other games through an effect registered with the
 * dispatch service. The chosen command travels to the execute step in the status, so the command
 * that was checked is the one that runs.
 */
#include "Game/Modules/Booster/ApplyBoosterCommand.h"

#include <stdexcept>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Booster/AddExtraTimeBoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"
#include "Game/Modules/Booster/BoosterDispatchTable.h"
#include "Game/Modules/Inventory/DurationResourceTrait.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

namespace {

// Falls back to the id so that a refusal message still identifies an unnamed config.
std::string NameOf(const BoosterConfig& config) { return config.Name().empty() ? config.ToStringId() : config.Name(); }

}  // namespace

void ApplyBoosterCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _configService = &context.GetService<ConfigService>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _dispatchService = &context.GetService<BoosterDispatchService>();
}

bool ApplyBoosterCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = "No save to count the booster in";
        return false;
    }
    const std::optional<MiniGameType> game = _levelProgressionDataProvider->GetCurrentlyPlayingMinigame();
    if (!game) {
        status.ReasonMessage = NoGameRunningMessage;
        return false;
    }
    BoosterConfig* config = nullptr;
    if (!_configService->TryGetConfig(params.Config.Value(), config)) {
        status.ReasonMessage = "No booster config " + params.Config.ToString();
        return false;
    }
    // A game without booster support raises an exception instead of an ordinary refusal, so this
    // must be tested before either route is chosen.
    if (BoosterDispatchTable::HasNoBoosterHandling(*game))
        throw std::logic_error("Boosters are not implemented for " + std::string(MiniGameTypeName(*game)) +
                               ". Add booster handling to ApplyBoosterCommand");
    if (BoosterDispatchTable::IsCommandBasedGame(*game)) return CheckGameCommand(*game, *config, params, status);
    return CheckEffect(*game, *config, params, status);
}

bool ApplyBoosterCommand::CheckGameCommand(MiniGameType game, const BoosterConfig& config, const Params& params,
                                           Status& status) {
    // Both time values start at 0 and are filled in only by a row whose condition supplies them.
    BoosterGameCommandArgs args{&config, params.AdditionalData, 0, 0};
    const BoosterDispatchTable::Row* chosen = nullptr;
    // The first row that fits wins, so table order matters: a conditional row has to stand before
    // an unconditional one for the same game and booster, or it is never reached.
    for (const BoosterDispatchTable::Row& row : BoosterDispatchTable::Rows()) {
        if (row.Game != game || row.Booster != params.Config) continue;
        if (row.When == BoosterDispatchTable::Condition::ExtraTimeConfig) {
            const auto* extraTime = dynamic_cast<const AddExtraTimeBoosterConfig*>(&config);
            // A failed condition moves on to the next row rather than refusing, so a later row for
            // the same booster can still match.
            if (!extraTime) continue;
            args.AddedSeconds = extraTime->AddedSeconds;
        } else if (row.When == BoosterDispatchTable::Condition::DurationTrait) {
            const ResourceConfig* resource = config.ResourceConfig.Get(_configService);
            // A booster without a linked resource counts as having no duration trait.
            const DurationResourceTrait* duration = resource ? resource->GetTrait<DurationResourceTrait>() : nullptr;
            if (!duration) continue;
            args.DurationSeconds = duration->DurationSeconds;
        }
        chosen = &row;
        break;
    }
    if (!chosen) {
        status.ReasonMessage = NameOf(config) + " does nothing in " + std::string(MiniGameTypeName(game));
        return false;
    }
    // A row only names the command; the factory has to be registered under that same name, or the
    // booster is refused.
    const BoosterDispatchService::GameCommandFactory* factory = _dispatchService->FindGameCommand(std::string(chosen->CommandName));
    if (!factory) {
        status.ReasonMessage = std::string(chosen->CommandName) + " is not available in " + std::string(MiniGameTypeName(game));
        return false;
    }
    VTCommand<>& command = (*factory)(*_commandService, args);
    // Keeps the address of the command the factory returned, so that object must live until the
    // execute step. It is set before the command is asked, and therefore stays set after a refusal
    // too.
    status.MinigameApplyCommand = &command;
    std::shared_ptr<const IVTCommandStatus> gameStatus;
    const bool accepted = command.CanExecute(gameStatus);
    status.MinigameApplyCommandStatus = gameStatus;
    if (accepted) return true;
    // Passes on the game's answer that the booster still needs parameters, so a caller can tell
    // this from a plain refusal. The cast yields null for a missing status or one of another kind.
    if (const auto* boosterStatus = dynamic_cast<const IBoosterStatus*>(gameStatus.get()))
        status.RequiresBoosterParameters = boosterStatus->GetRequiresBoosterParameters();
    status.ReasonMessage = "Can't apply booster: " + (gameStatus ? gameStatus->GetReasonMessage() : std::string());
    return false;
}

bool ApplyBoosterCommand::CheckEffect(MiniGameType game, const BoosterConfig& config, const Params& params, Status& status) {
    const BoosterDispatchService::EffectCheck* effect = _dispatchService->FindEffect(game, config.Id());
    if (!effect) {
        status.ReasonMessage = NameOf(config) + " has no effect in " + std::string(MiniGameTypeName(game));
        return false;
    }
    std::string reason;
    // Only the check runs here. Both time values are passed as 0, so an effect needing them must
    // read the config.
    if ((*effect)(BoosterGameCommandArgs{&config, params.AdditionalData, 0, 0}, reason)) return true;
    status.ReasonMessage = "Can't apply booster: " + reason;
    return false;
}

void ApplyBoosterCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    auto& usage = _gameMetaModelContainer->BoosterModel.BoosterUsageDict;
    // The first use creates the entry at 0 and raises it to 1. The count rises before the game
    // command runs.
    ++usage[params.Config];
    // Null for games that use effects; for them this step does no more than count.
    if (status.MinigameApplyCommand) status.MinigameApplyCommand->Execute();
}

}  // namespace parlor
