#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

class GameMetaModelContainer;
class LevelProgressionDataProvider;

struct FixRemovedMinigamesCommandStatus : VTCommand<>::Status {
    bool IsUnlockingMinigameRemoved = false;
    bool IsCurrentMinigameRemoved = false;
    std::optional<MiniGameType> NextMinigameToUnlock;
    // Highest first.
    std::vector<std::int32_t> RemovedMiniGamesIndexes;
};

// Removes the progression of mini-games the collection no longer holds; a removed unlocking
// game hands its place to the next locked one, a removed current game falls back to table sort.
// Refuses, without a reason, when nothing was removed, and also, logging CollectionInvalidTitle,
// when the collection cannot tell what it holds (a config failed to load, two configs claim one
// game): the progression is then kept as it is.
class FixRemovedMinigamesCommand final
    : public GameMetaCommand<VTCommand<>::Params, FixRemovedMinigamesCommandStatus> {
public:
    static constexpr const char* CollectionInvalidTitle = "MinigameCollectionInvalid";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(FixRemovedMinigamesCommand)

}  // namespace parlor
