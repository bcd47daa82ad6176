#pragma once

#include <cstdint>
#include <optional>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

class InventoryDataProvider;
class LevelProgressionDataProvider;

struct AdvanceUnlockSequenceCommandParams {
    std::int32_t StarsGained = 0;
    PARLOR_COMMAND_PARAMS(AdvanceUnlockSequenceCommandParams, StarsGained)
};

struct AdvanceUnlockSequenceCommandStatus : VTCommand<>::Status {
    bool WillUnlockNextMinigame = false;
    MiniGameType UnlockingMinigameType = MiniGameType::TableSort;
    std::optional<MiniGameType> NextUnlockingMinigameType;
    bool AreAllMinigamesUnlocked = false;
};

// Run by a grant of Stars before the stars are stored: when the stars owned plus those gained
// reach the unlocking game's threshold, that game unlocks and the next Locked game of the play
// order becomes the one being unlocked. One grant unlocks at most one game.
class AdvanceUnlockSequenceCommand final
    : public GameMetaCommand<AdvanceUnlockSequenceCommandParams, AdvanceUnlockSequenceCommandStatus> {
public:
    static constexpr const char* NothingToUnlockMessage = "There is no minigame to unlock anymore";
    static constexpr const char* NotListedMessage = "This minigame cannot be unlocked";
    static constexpr const char* PreUnlockedMessage = "This minigame is pre-unlocked";
    static constexpr const char* NoStarsMessage = "No stars gained";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    InventoryDataProvider* _inventoryDataProvider = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(AdvanceUnlockSequenceCommand)

}  // namespace parlor
