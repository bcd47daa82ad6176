#pragma once

#include <optional>
#include <vector>

namespace parlor::columnsort {

// The result of one move (or of one put onto a rod).
struct MoveData {
    MoveData() = default;
    MoveData(int movedCount, int leftCount) : IsSuccess(movedCount > 0), MovedCount(movedCount), LeftCount(leftCount) {}

    // Rods are added in ascending order, as the uncovering scans them.
    void AddRodToReveal(int rodIndex) {
        if (!RodsToReveal) RodsToReveal.emplace();
        RodsToReveal->push_back(rodIndex);
    }

    bool IsSuccess = false;
    int MovedCount = 0;
    // Pieces of the lifted run that did not fit and stay on the source rod.
    int LeftCount = 0;
    // The target rod is complete after the move.
    bool IsRodCompleted = false;
    // A hidden piece came to the top of the source rod and was revealed.
    bool RevealNext = false;
    // Covered rods this move uncovered; none until the first.
    std::optional<std::vector<int>> RodsToReveal;

    friend bool operator==(const MoveData&, const MoveData&) = default;
};

}  // namespace parlor::columnsort
