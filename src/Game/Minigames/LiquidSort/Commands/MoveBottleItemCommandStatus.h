#pragma once

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Game/Minigames/LiquidSort/Utils/PourPlan.h"

namespace parlor::liquidsort {

struct MoveBottleItemCommandStatus : VTCommand<>::Status {
    // Units the pour moves.
    int MoveRodElementAmount = 0;
    // Length of the source's top run.
    int SourcePossibleRodElementMoveAmount = 0;
    // Slot of the source's top unit.
    int SourceRodStartElementIndex = 0;
    // The target's lowest empty slot; -1 when it has none.
    int TargetRodStartElementIndex = -1;
    bool IsTargetRodCompleted = false;

    int AmountRemainingAtSource() const { return SourcePossibleRodElementMoveAmount - MoveRodElementAmount; }

    void SetPlan(const PourPlan& plan) {
        MoveRodElementAmount = plan.MoveAmount;
        SourcePossibleRodElementMoveAmount = plan.SourceRunLength;
        SourceRodStartElementIndex = plan.SourceStartIndex;
        TargetRodStartElementIndex = plan.TargetStartIndex;
        IsTargetRodCompleted = plan.CompletesTarget;
        if (plan.Reason) ReasonMessage = plan.Reason;
    }
    PourPlan Plan() const {
        return PourPlan{MoveRodElementAmount, SourcePossibleRodElementMoveAmount, SourceRodStartElementIndex,
                        TargetRodStartElementIndex, IsTargetRodCompleted, nullptr};
    }
};

}  // namespace parlor::liquidsort
