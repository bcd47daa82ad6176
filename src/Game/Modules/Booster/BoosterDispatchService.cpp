/*
 * Keeps two registries, game commands by name and effect checks by game and booster, and hands out
 * pointers to the stored functions. Lookups treat an empty std::function like a missing entry, so
 * a non-null result can be called. The pointers aim into the maps and end with the unregistering
 * of their entry.
 */
#include "Game/Modules/Booster/BoosterDispatchService.h"

namespace parlor {

void BoosterDispatchService::RegisterGameCommand(const std::string& commandName, GameCommandFactory factory) {
    _gameCommands[commandName] = std::move(factory);
}

void BoosterDispatchService::UnregisterGameCommand(const std::string& commandName) { _gameCommands.erase(commandName); }

const BoosterDispatchService::GameCommandFactory* BoosterDispatchService::FindGameCommand(const std::string& commandName) const {
    const auto it = _gameCommands.find(commandName);
    return it == _gameCommands.end() || !it->second ? nullptr : &it->second;
}

void BoosterDispatchService::RegisterEffect(MiniGameType game, const Guid& booster, EffectCheck canApply) {
    // Replaces an earlier check for the same game and booster.
    _effects[{game, booster}] = std::move(canApply);
}

void BoosterDispatchService::UnregisterEffect(MiniGameType game, const Guid& booster) { _effects.erase({game, booster}); }

const BoosterDispatchService::EffectCheck* BoosterDispatchService::FindEffect(MiniGameType game, const Guid& booster) const {
    const auto it = _effects.find({game, booster});
    return it == _effects.end() || !it->second ? nullptr : &it->second;
}

}  // namespace parlor
