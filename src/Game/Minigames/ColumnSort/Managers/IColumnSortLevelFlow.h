#pragma once

namespace parlor::columnsort {

class ColumnSortLevelData;
class ColumnSortLevelModel;

// What the rods manager and the boosters need of the level being played: its record, its board
// and the win or loss check after the board has settled. The game manager provides it.
class IColumnSortLevelFlow {
public:
    virtual ~IColumnSortLevelFlow() = default;
    virtual const ColumnSortLevelData* LevelData() const = 0;
    virtual ColumnSortLevelModel* BoardModel() = 0;
    // Starts the delayed win or loss evaluation; does not wait for it.
    virtual void OnRodsStateUpdated(float duration) = 0;
};

}  // namespace parlor::columnsort
