#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

class GameMetaModelContainer;
class InventoryDataProvider;
class LevelProgressionDataProvider;
class MinigameConfig;

struct CreateMinigamesProgressionCommandParams {
    bool IsNewGame = false;
    PARLOR_COMMAND_PARAMS(CreateMinigamesProgressionCommandParams, IsNewGame)
};

struct CreateMinigamesProgressionCommandStatus : VTCommand<>::Status {
    // The collection's games without a progression entry, in play order.
    std::vector<MinigameConfig*> MiniGameTypesToCreate;
};

// Gives every mini-game of the collection a progression entry: Locked while the player's stars
// are below its unlock amount, else Unlocked. For an existing save it then picks the game being
// unlocked, so that a newly added game earlier in play order takes that place. Refuses, without
// a reason, when every game has an entry.
class CreateMinigamesProgressionCommand final
    : public GameMetaCommand<CreateMinigamesProgressionCommandParams, CreateMinigamesProgressionCommandStatus> {
public:
    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

    // The first of the two games met in play order decides: true when it is the next locked one.
    bool NeedReplaceUnlocking(MiniGameType unlockingMiniGame, MiniGameType nextLockedMiniGame) const;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    InventoryDataProvider* _inventoryDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(CreateMinigamesProgressionCommand)

}  // namespace parlor
