#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/LiquidSort/Commands/LiquidSortCommand.h"
#include "Game/Minigames/LiquidSort/Extensions/LiquidSortCommandCompanion.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"

namespace parlor {
class ConfigService;
}

namespace parlor::liquidsort {

class LiquidSortLayoutConfig;
class LiquidSortViewConfig;

struct SetupLiquidSortLevelCommandParams {
    std::shared_ptr<LiquidSortLevelData> LevelData;
    PARLOR_COMMAND_PARAMS(SetupLiquidSortLevelCommandParams, LevelData)
};

struct SetupLiquidSortLevelCommandStatus : VTCommand<>::Status {
    // The level after its seeded random fill and colour order: what every start of it plays
    // before a colour variant.
    std::shared_ptr<const LiquidSortLevelData> PreparedLevel;
};

// Turns a level into its play state before the scene opens: the seeded random units and veils,
// the fixed colour order, a colour variant when one applies, the bottles and their platform rows,
// in a new LiquidSortModelContainer. A level that cannot be played is refused with the reason and
// gets no container.
class SetupLiquidSortLevelCommand final
    : public LiquidSortCommand<VTInternalCommand<SetupLiquidSortLevelCommandParams, SetupLiquidSortLevelCommandStatus>> {
public:
    static constexpr const char* NoLevelMessage = "No level data";
    static constexpr const char* NoViewConfigMessage = "No liquid-sort view config";

    using LiquidSortCommand::LiquidSortCommand;
    void Init(ContextBase& context) override;

    // Every step below works on the working copy in place and answers false with the reason when
    // the level cannot be played.
    // The bottles' one capacity (0 without bottles).
    static bool GetCapacity(const LiquidSortLevelData& level, int& capacity, std::string& reason);
    // Random units and random veil colours from the generator seeded with the level's seed; each
    // colour is filled up to `capacity` units.
    static bool ReplaceRandomRods(LiquidSortLevelData& level, int capacity, std::string& reason);
    // Renames the colours by first appearance into the colour order; veils follow their colour.
    static bool ApplyColorsDueToOrder(LiquidSortLevelData& level, std::string& reason);
    // Every colour holds exactly `capacity` units.
    static bool CheckColorCounts(const LiquidSortLevelData& level, int capacity, std::string& reason);
    // One bottle per rod; every unit and veil takes its colour config from the view config.
    static bool CreateBottleModels(const LiquidSortLevelData& level, const LiquidSortViewConfig& viewConfig,
                                   ConfigService* configService, std::vector<std::shared_ptr<BottleModel>>& bottles,
                                   std::string& reason);

    // The board can be played: it has bottles, of the size the bottle views and the extra bottle
    // hold, is not solved already and allows at least one pour.
    static bool CheckPlayable(LiquidSortRules::Bottles bottles, std::string& reason);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    ConfigService* _configService = nullptr;
};

PARLOR_LIQUIDSORT_COMMAND_COMPANION(SetupLiquidSortLevelCommand)

}  // namespace parlor::liquidsort
