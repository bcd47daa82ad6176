#pragma once

#include <memory>
#include <vector>

#include "Framework/Vantor/Commands/VTInternalCommand.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Minigames/ColumnSort/RodItemColor.h"
#include "Game/Minigames/LiquidSort/Extensions/LiquidSortCommandCompanion.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"

namespace parlor {
class SeedColorVariantDataProvider;
}

namespace parlor::liquidsort {

struct LQSApplyColorVariantCommandParams {
    // The working copy being set up.
    std::shared_ptr<LiquidSortLevelData> LevelData;
    PARLOR_COMMAND_PARAMS(LQSApplyColorVariantCommandParams, LevelData)
};

struct LQSApplyColorVariantCommandStatus : VTCommand<>::Status {
    // The level's colours, ascending.
    std::vector<columnsort::RodItemColor> DistinctColors;
};

// A per-attempt colour variant of a level: permutes its colours (never as the level's previous
// variant) and records the variant in the save.
class LQSApplyColorVariantCommand final : public GameMetaCommand<LQSApplyColorVariantCommandParams, LQSApplyColorVariantCommandStatus> {
public:
    static constexpr const char* NoLevelMessage = "No level data";
    static constexpr const char* SeedRotationMessage = "Seed rotation already serves a different sub-level per attempt";
    static constexpr const char* NotActiveMessage = "Seed color variant is not active for this level/attempt";
    static constexpr const char* FewColorsMessage = "Level uses fewer than two colors";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    SeedColorVariantDataProvider* _seedColorVariantDataProvider = nullptr;
};

PARLOR_LIQUIDSORT_COMMAND_COMPANION(LQSApplyColorVariantCommand)

}  // namespace parlor::liquidsort
