#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Booster/BoosterAdditionalDataBase.h"
#include "Game/Modules/Booster/IBoosterStatus.h"
#include "Utilities/SerializableGuid.h"

namespace parlor {

class BoosterConfig;
class BoosterDataProvider;
class ConfigService;
class IVTCommandStatus;
class InventoryDataProvider;
class LevelProgressionDataProvider;

struct UseInventoryBoosterCommandParams {
    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
    // The booster's resource config id.
    SerializableGuid BoosterResourceConfig;
    std::shared_ptr<BoosterAdditionalDataBase> AdditionalData;
    PARLOR_COMMAND_PARAMS(UseInventoryBoosterCommandParams, MiniGameType, BoosterResourceConfig, AdditionalData)
};

struct UseInventoryBoosterCommandStatus : VTCommand<>::Status, BoosterStatusFields {
    BoosterConfig* Config = nullptr;
    bool LockedByLevel = false;
    bool IsFree = false;
    bool HasToBuyBooster = false;
    // The stock when checked.
    std::int32_t BoosterCount = 0;
    std::shared_ptr<const IVTCommandStatus> MinigameApplyCommandStatus;
};

// What a booster button runs: locked during a mini-game's first five levels, free for the first
// use of each booster in each mini-game, else one unit of the booster's resource; then the
// booster is applied. Everything is checked, the apply included, before anything is paid, so a
// booster that needs a target or cannot work now costs nothing.
class UseInventoryBoosterCommand final
    : public GameMetaCommand<UseInventoryBoosterCommandParams, UseInventoryBoosterCommandStatus> {
public:
    // Levels with an index up to this one keep boosters locked.
    static constexpr std::int32_t LastLockedLevelIndex = 4;

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    ConfigService* _configService = nullptr;
    InventoryDataProvider* _inventoryDataProvider = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    BoosterDataProvider* _boosterDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(UseInventoryBoosterCommand)

}  // namespace parlor
