#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Framework/Vantor/Services/VTService.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Booster/BoosterGameCommandArgs.h"
#include "Utilities/Guid.h"

namespace parlor {

class CommandService;


// Where the games plug into the booster dispatch. A command-based game registers the Get
// operation of each of its booster commands under the command's class name (the dispatch table
// says which game and booster use which); an older game's manager registers the booster effects
// it runs from the apply result while its level is up. A booster whose game has neither is not
// applicable, so it is refused before anything is paid.
class BoosterDispatchService : public VTService<> {
public:
    // Takes the game's booster command from the command service (cached or created).
    using GameCommandFactory = std::function<VTCommand<>&(CommandService&, const BoosterGameCommandArgs&)>;
    // Whether the effect can run now; a refusal writes its reason.
    using EffectCheck = std::function<bool(const BoosterGameCommandArgs&, std::string& reason)>;

    void Init(ContextBase&) override {}
    void Activate() override {}

    // A later registration under the same name replaces the earlier one.
    void RegisterGameCommand(const std::string& commandName, GameCommandFactory factory);
    void UnregisterGameCommand(const std::string& commandName);
    const GameCommandFactory* FindGameCommand(const std::string& commandName) const;

    void RegisterEffect(MiniGameType game, const Guid& booster, EffectCheck canApply);
    void UnregisterEffect(MiniGameType game, const Guid& booster);
    const EffectCheck* FindEffect(MiniGameType game, const Guid& booster) const;

private:
    std::map<std::string, GameCommandFactory> _gameCommands;
    std::map<std::pair<MiniGameType, Guid>, EffectCheck> _effects;
};

}  // namespace parlor
