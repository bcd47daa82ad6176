#pragma once

namespace engine {

class GameObject;
class RecyclingScrollList;

// What a recycling scroll list asks of its owner: how many cells, how long each is along the
// scroll axis, and the view of a cell when it comes into view. GetCellView should take its object
// from the list's DequeueCell, so views scrolled out are reused instead of rebuilt.
class IRecyclingScrollListDataSource {
public:
    virtual ~IRecyclingScrollListDataSource() = default;
    virtual int GetNumberOfCells(RecyclingScrollList& list) = 0;
    virtual float GetCellSize(RecyclingScrollList& list, int dataIndex) = 0;
    virtual GameObject* GetCellView(RecyclingScrollList& list, int dataIndex) = 0;
};

}  // namespace engine
