#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Game/Core/Tutorial/TutorialStep.h"

namespace parlor::leveltools {

// A step that marks, for the lifted pieces, every place they may or may not go, until the level
// ends.
inline TutorialStep PossibleTargetsStep(std::string text) {
    TutorialStep step;
    step.isFadeIn = true;
    step.bubbleText = std::move(text);
    step.dynamicType = DynamicTutorialType::ColumnSortPossibleRods;
    return step;
}

// The teaching level's steps: two blocking steps point the hand at `from` (lift) and then at `to`
// (put), then the marks guide the rest.
inline std::vector<TutorialStep> FirstMoveSteps(int from, int to, std::string lift, std::string put, std::string marks) {
    TutorialStep pick;
    pick.isFadeIn = true;
    pick.bubbleText = std::move(lift);
    pick.enableHand = true;
    pick.handTarget = {from, 0, 0};
    pick.isBlocking = true;
    TutorialStep drop = pick;
    drop.isFadeIn = false;
    drop.bubbleText = std::move(put);
    drop.handTarget = {to, 0, 0};
    return {pick, drop, PossibleTargetsStep(std::move(marks))};
}

}  // namespace parlor::leveltools
