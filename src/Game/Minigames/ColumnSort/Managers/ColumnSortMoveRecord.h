#pragma once

namespace parlor::columnsort {

// One move as the undo history keeps it.
struct ColumnSortMoveRecord {
    int FromRod = 0;
    int ToRod = 0;
    int MovedCount = 0;
    bool WasRodCompleted = false;

    friend bool operator==(const ColumnSortMoveRecord&, const ColumnSortMoveRecord&) = default;
};

}  // namespace parlor::columnsort
