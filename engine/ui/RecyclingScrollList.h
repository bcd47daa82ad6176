#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {

class GameObject;
class IRecyclingScrollListDataSource;
class RectTransform;
class ScrollRect;

// A scroll list that keeps views only for the cells in view. It sits beside a ScrollRect (on the
// same object unless SetScrollRect names another) whose content it sizes to the cells; cells are
// laid out from the content's start, one after another along the scroll axis, with padding at
// both ends and spacing between them. A cell that leaves the view is deactivated and kept by its
// template key; DequeueCell hands it out again before building a new one.
//
// The scroll position is the distance from the content's start to the viewport's start, from 0
// to the content's length less the viewport's.
class RecyclingScrollList : public Component {
public:
    enum class Direction { Horizontal, Vertical };

    RecyclingScrollList();
    ~RecyclingScrollList() override;
    RecyclingScrollList(const RecyclingScrollList&) = delete;
    RecyclingScrollList& operator=(const RecyclingScrollList&) = delete;

    // A source that is an engine object is dropped when it is destroyed; any other must outlive
    // the list or be replaced first.
    void SetDataSource(IRecyclingScrollListDataSource* source);
    void SetScrollRect(ScrollRect* scrollRect);
    void SetDirection(Direction direction) { _direction = direction; }
    Direction GetDirection() const { return _direction; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    float Spacing() const { return _spacing; }
    void SetPadding(float start, float end) {
        _paddingStart = start;
        _paddingEnd = end;
    }
    float PaddingStart() const { return _paddingStart; }

    // Asks the source again for the cells and their sizes, puts every active view back in its
    // pool and shows the cells now in view; the scroll position is kept as far as it still fits.
    void ReloadData();

    int NumberOfCells() const { return static_cast<int>(_sizes.size()); }
    float CellSize(int dataIndex) const;
    // Where the cell starts along the content (padding and the spacing before it included).
    float CellStart(int dataIndex) const;
    float ContentSize() const { return _contentSize; }
    float ViewportSize() const;
    float MaxScrollPosition() const;

    float ScrollPosition() const;
    // Clamped to the scrollable range; stops any glide of the scroll rect.
    void SetScrollPosition(float position);
    // At once, no glide: the cell's start (less the spacing before it, or the first cell's
    // padding, when `includeSpacing`) at the viewport's start, then moved back by `viewportOffset`
    // viewport lengths and on by `cellOffset` of the cell's length. An index outside the data is
    // clamped to it.
    void JumpToDataIndex(int dataIndex, float viewportOffset = 0, float cellOffset = 0, bool includeSpacing = true);
    // The scroll position that JumpToDataIndex goes to, for a caller that glides there.
    float PositionOfDataIndex(int dataIndex, float viewportOffset = 0, float cellOffset = 0, bool includeSpacing = true) const;

    // A view for GetCellView: a recycled one of this template, or a new one built under the
    // content (CellInstantiated runs for it first). Active on return.
    GameObject* DequeueCell(const std::string& templateKey);
    // Raised with every view the list builds, before the source sets it up.
    Signal<GameObject&>& CellInstantiated() { return _cellInstantiated; }
    // Raised with a view and the data index it showed as it goes back to the pool.
    Signal<GameObject&, int>& CellRecycled() { return _cellRecycled; }

    // The view of a cell in view, or null.
    GameObject* ActiveCell(int dataIndex) const;
    // The data indices in view, first to last; empty when nothing is.
    int FirstVisibleIndex() const { return _firstVisible; }
    int LastVisibleIndex() const { return _lastVisible; }
    std::size_t PooledCellCount() const { return _pool.size(); }

protected:
    void LateUpdate(float dt) override;

private:
    struct Cell {
        int dataIndex = -1;
        std::string templateKey;
        Ref<GameObject> object;
    };

    ScrollRect* GetScrollRect() const;
    RectTransform* Content() const;
    IRecyclingScrollListDataSource* Source() const;
    int Axis() const { return _direction == Direction::Horizontal ? 0 : 1; }
    void PlaceContent();
    void PlaceCell(GameObject& cell, int dataIndex) const;
    void Recycle(Cell& cell);
    // Shows the cells that overlap the viewport and recycles the others.
    void RefreshVisible();
    int IndexAt(float position) const;

    IRecyclingScrollListDataSource* _dataSource = nullptr;
    Ref<Object> _dataSourceObject;
    bool _dataSourceIsObject = false;
    Ref<ScrollRect> _scrollRect;
    Direction _direction = Direction::Vertical;
    float _spacing = 0;
    float _paddingStart = 0;
    float _paddingEnd = 0;

    std::vector<float> _sizes;
    std::vector<float> _starts;
    float _contentSize = 0;
    std::vector<Cell> _active;
    std::vector<Cell> _pool;
    std::string _dequeuedKey;  // the template of the view being handed to the source
    int _firstVisible = -1;
    int _lastVisible = -2;
    float _shownPosition = -1;
    float _shownViewport = -1;
    bool _refreshing = false;
    Signal<GameObject&> _cellInstantiated;
    Signal<GameObject&, int> _cellRecycled;
    Connection _scrolled;
};

}  // namespace engine
