#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtCommand.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtRules.h"

namespace parlor::columnsortext {

struct MoveRodItemCommandParams {
    int SourceRodIndex = 0;
    int TargetRodIndex = 0;
    PARLOR_COMMAND_PARAMS(MoveRodItemCommandParams, SourceRodIndex, TargetRodIndex)
};

struct MoveRodItemCommandStatus : VTCommand<>::Status {
    // How many items the move takes off the source.
    int MoveRodElementAmount = 0;
    // The length of the equal run on top of the source.
    int SourcePossibleRodElementMoveAmount = 0;
    // The slot of the run's lowest item.
    int SourceRodStartElementIndex = -1;
    // The target's lowest empty slot; -1 when it has none.
    int TargetRodStartElementIndex = -1;
    bool IsTargetRodCompleted = false;

    int AmountRemainingAtSource() const { return SourcePossibleRodElementMoveAmount - MoveRodElementAmount; }
    RodMovePlan Plan() const {
        return {MoveRodElementAmount, SourcePossibleRodElementMoveAmount, SourceRodStartElementIndex, TargetRodStartElementIndex,
                IsTargetRodCompleted};
    }
    void SetPlan(const RodMovePlan& plan) {
        MoveRodElementAmount = plan.MoveAmount;
        SourcePossibleRodElementMoveAmount = plan.SourceRunLength;
        SourceRodStartElementIndex = plan.SourceRunStart;
        TargetRodStartElementIndex = plan.TargetStart;
        IsTargetRodCompleted = plan.CompletesTarget;
    }
};

// Moves the run of equal items on top of one rod onto another rod that is empty or shows the
// same kind on top, as much of it as fits. Then unveils a hidden item left on top of the source,
// opens the covers the completed target unlocks, and checks for the win, all as children.
class MoveRodItemCommand final : public ColumnSortExtCommand<VTCommand<MoveRodItemCommandParams, MoveRodItemCommandStatus>> {
public:
    static constexpr const char* SourceOutOfRangeMessage = ColumnSortExtRules::SourceOutOfRangeMessage;
    static constexpr const char* TargetOutOfRangeMessage = ColumnSortExtRules::TargetOutOfRangeMessage;
    static constexpr const char* SameRodMessage = ColumnSortExtRules::SameRodMessage;
    static constexpr const char* SourceCoveredMessage = ColumnSortExtRules::SourceCoveredMessage;
    static constexpr const char* TargetCoveredMessage = ColumnSortExtRules::TargetCoveredMessage;
    static constexpr const char* NoRoomMessage = ColumnSortExtRules::NoRoomMessage;
    static constexpr const char* AlreadyCompletedMessage = ColumnSortExtRules::AlreadyCompletedMessage;
    static constexpr const char* HiddenItemMessage = ColumnSortExtRules::HiddenItemMessage;
    static constexpr const char* SourceEmptyMessage = ColumnSortExtRules::SourceEmptyMessage;
    static constexpr const char* DifferentTypesMessage = ColumnSortExtRules::DifferentTypesMessage;

    using ColumnSortExtCommand::ColumnSortExtCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(MoveRodItemCommand)

}  // namespace parlor::columnsortext
