#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtCommand.h"

namespace parlor {
class ConfigService;
}

namespace parlor::columnsortext {

struct SetupColumnSortExtLevelCommandParams {
    std::shared_ptr<columnsort::ColumnSortLevelData> LevelData;
    PARLOR_COMMAND_PARAMS(SetupColumnSortExtLevelCommandParams, LevelData)
};

// Turns a column-sort level record into the play state of the extended column sort before the
// scene opens: the seeded random colours and the colour order as column sort sets them up, then
// one rod model per rod with one slot model per slot (empty slots without a kind, hidden pieces
// hidden) and a cover for a veiled rod, in a new ColumnSortExtModelContainer. A level that cannot
// be played is refused with the reason and gets no container.
class SetupColumnSortExtLevelCommand final
    : public ColumnSortExtCommand<VTInternalCommand<SetupColumnSortExtLevelCommandParams>> {
public:
    static constexpr const char* NoLevelDataMessage = "No level data";

    using ColumnSortExtCommand::ColumnSortExtCommand;
    void Init(ContextBase& context) override;

    // The rods the level starts from; false with the reason when it cannot be played. A rod that
    // starts full of one kind starts completed: no move could complete it.
    static bool BuildRods(const columnsort::ColumnSortLevelData& level, std::vector<RodModel>& rods, std::string& reason);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    ConfigService* _configService = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(SetupColumnSortExtLevelCommand)

}  // namespace parlor::columnsortext
