#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"

namespace parlor::triplematch {

struct TRMAddItemToObjectivesParams {
    std::vector<std::shared_ptr<GameItemModel>> Items;
    bool operator==(const TRMAddItemToObjectivesParams&) const = default;
    std::size_t Hash() const;
};

struct TRMAddItemToObjectivesStatus : VTCommand<>::Status {
    std::shared_ptr<TRMObjectiveModel> AffectedObjective;
    // How many of the items that objective counted.
    std::int32_t Count = 0;
};

// Items going back from the tray to the field: the open objective that counted the first of
// them gets back what it counted of them, and nothing more, so an item a finished objective
// counted raises no other one.
class TRMAddItemToObjectives final
    : public TRMCommand<VTInternalCommand<TRMAddItemToObjectivesParams, TRMAddItemToObjectivesStatus>> {
public:
    using TRMCommand::TRMCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(TRMAddItemToObjectives)

}  // namespace parlor::triplematch
