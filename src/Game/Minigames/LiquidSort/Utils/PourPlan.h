#pragma once

namespace parlor::liquidsort {

// What a pour from one bottle into another would do, or why it may not happen.
struct PourPlan {
    // Units the pour moves.
    int MoveAmount = 0;
    // Length of the source's top run (0 when its topmost unit is hidden).
    int SourceRunLength = 0;
    // Slot of the source's top unit.
    int SourceStartIndex = 0;
    // The target's lowest empty slot; -1 when it has none.
    int TargetStartIndex = -1;
    bool CompletesTarget = false;
    // The refusal's text; none for a refusal without one (and for an allowed pour).
    const char* Reason = nullptr;
};

}  // namespace parlor::liquidsort
