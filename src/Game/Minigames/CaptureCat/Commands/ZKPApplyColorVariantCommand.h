#pragma once

#include <memory>
#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"

namespace parlor {
class SeedColorVariantDataProvider;
}

namespace parlor::capturecat {

struct ZKPApplyColorVariantCommandParams {
    // The level data of this start, recoloured in place.
    std::shared_ptr<CaptureCatLevelData> LevelData;
    PARLOR_COMMAND_PARAMS(ZKPApplyColorVariantCommandParams, LevelData)
};

struct ZKPApplyColorVariantCommandStatus : VTCommand<>::Status {
    // The level's colours, ascending.
    std::vector<CtcColor> DistinctColors;
};

// A per-attempt colour variant of a level: permutes its colours (never as the level's previous
// variant, never the file's own with three or more) and records the variant in the save. Run by
// the set-up before the board is built.
class ZKPApplyColorVariantCommand final : public GameMetaCommand<ZKPApplyColorVariantCommandParams, ZKPApplyColorVariantCommandStatus> {
public:
    static constexpr const char* NoLevelMessage = "No level data";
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

PARLOR_COMMAND_EXTENSIONS(ZKPApplyColorVariantCommand)

}  // namespace parlor::capturecat
