/*
 * Carries the source and target bottle indexes of one pour; both default to 0.
 */
#pragma once

#include "Framework/Vantor/Commands/CommandParams.h"

namespace parlor::liquidsort {

struct MoveBottleItemCommandParams {
    int SourceRodIndex = 0;
    int TargetRodIndex = 0;
    PARLOR_COMMAND_PARAMS(MoveBottleItemCommandParams, SourceRodIndex, TargetRodIndex)
};

}  // namespace parlor::liquidsort
