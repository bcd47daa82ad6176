/*
 * Shows a long list with few views. ReloadData asks the source for every size and builds the table
 * of cell starts; RefreshVisible then finds the index range in view by binary search, pools the
 * views that left it and asks the source for the missing ones. The source normally calls back into
 * DequeueCell, which notes the template key so the view can be pooled under it later. Scroll
 * signals, SetScrollPosition and LateUpdate all lead to RefreshVisible.
 */
#include "engine/ui/RecyclingScrollList.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/IRecyclingScrollListDataSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
float& ListAlong(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float ListAlong(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RecyclingScrollList::RecyclingScrollList() = default;
RecyclingScrollList::~RecyclingScrollList() = default;

void RecyclingScrollList::SetScrollRect(ScrollRect* scrollRect) { _scrollRect = scrollRect; }

void RecyclingScrollList::SetDataSource(IRecyclingScrollListDataSource* source) {
    _dataSource = source;
    auto* object = dynamic_cast<Object*>(source);
    _dataSourceIsObject = object != nullptr;
    _dataSourceObject = object;
}

IRecyclingScrollListDataSource* RecyclingScrollList::Source() const {
    // The flag tells a source that was never an engine object, whose reference is always null,
    // from one whose object has gone.
    if (_dataSourceIsObject && !_dataSourceObject.Get()) return nullptr;
    return _dataSource;
}

ScrollRect* RecyclingScrollList::GetScrollRect() const {
    // Falls back to this object's own scroll rect when none is named or the reference has become
    // null.
    if (ScrollRect* named = _scrollRect.Get()) return named;
    return GetGameObject().GetComponent<ScrollRect>();
}

RectTransform* RecyclingScrollList::Content() const {
    ScrollRect* scroll = GetScrollRect();
    return scroll ? scroll->Content() : nullptr;
}

float RecyclingScrollList::CellSize(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0;
    return _sizes[static_cast<std::size_t>(dataIndex)];
}

float RecyclingScrollList::CellStart(int dataIndex) const {
    if (_starts.empty()) return _paddingStart;
    dataIndex = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    return _starts[static_cast<std::size_t>(dataIndex)];
}

float RecyclingScrollList::ViewportSize() const {
    ScrollRect* scroll = GetScrollRect();
    RectTransform* viewport = scroll ? scroll->Viewport() : GetGameObject().EnsureRectTransform();
    return ListAlong(viewport->Size(), Axis());
}

// Content shorter than the viewport gives 0, so it cannot scroll.
float RecyclingScrollList::MaxScrollPosition() const { return std::max(0.0f, _contentSize - ViewportSize()); }

float RecyclingScrollList::ScrollPosition() const {
    RectTransform* content = Content();
    if (!content) return 0;
    const float along = ListAlong(content->AnchoredPosition(), Axis());
    // Scrolling on moves the content left, towards negative x, but up, towards positive y; the
    // sign makes both count upwards from 0.
    return _direction == Direction::Horizontal ? -along : along;
}

void RecyclingScrollList::SetScrollPosition(float position) {
    RectTransform* content = Content();
    if (!content) return;
    position = std::clamp(position, 0.0f, MaxScrollPosition());
    Vector2 anchored = content->AnchoredPosition();
    ListAlong(anchored, Axis()) = _direction == Direction::Horizontal ? -position : position;
    content->SetAnchoredPosition(anchored);
    if (ScrollRect* scroll = GetScrollRect()) scroll->SetVelocity({0, 0});
    RefreshVisible();
}

void RecyclingScrollList::JumpToDataIndex(int dataIndex, float viewportOffset, float cellOffset, bool includeSpacing) {
    SetScrollPosition(PositionOfDataIndex(dataIndex, viewportOffset, cellOffset, includeSpacing));
}

float RecyclingScrollList::PositionOfDataIndex(int dataIndex, float viewportOffset, float cellOffset, bool includeSpacing) const {
    if (NumberOfCells() == 0) return 0;
    dataIndex = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    // With starts 20, 130 and 240, cells of 100 and a viewport of 300, index 2 with both offsets
    // at 0.5 and no spacing gives 240 + 50 - 150 = 140, which centres the cell. The result is not
    // clamped here; SetScrollPosition does that.
    float position = CellStart(dataIndex);
    if (includeSpacing) position -= dataIndex > 0 ? _spacing : _paddingStart;
    return position + cellOffset * CellSize(dataIndex) - viewportOffset * ViewportSize();
}

void RecyclingScrollList::ReloadData() {
    // Views go to the pool before the source is asked again, so the refresh at the end can reuse
    // them.
    for (Cell& cell : _active) Recycle(cell);
    _active.clear();
    _sizes.clear();
    _starts.clear();
    _firstVisible = -1;
    _lastVisible = -2;

    IRecyclingScrollListDataSource* source = Source();
    const int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    float at = _paddingStart;
    for (int i = 0; i < count; ++i) {
        // Spacing comes before every cell but the first, so none trails the last. Padding 20,
        // spacing 10 and sizes 100 and 50 give starts 20 and 130. Later changes to spacing or
        // padding reach this table only through another reload.
        if (i > 0) at += _spacing;
        const float size = std::max(0.0f, source->GetCellSize(*this, i));
        _starts.push_back(at);
        _sizes.push_back(size);
        at += size;
    }
    _contentSize = at + _paddingEnd;

    if (ScrollRect* scroll = GetScrollRect()) {
        scroll->SetHorizontal(_direction == Direction::Horizontal);
        scroll->SetVertical(_direction == Direction::Vertical);
        _scrolled = scroll->ValueChanged().Connect([this](Vector2) { RefreshVisible(); });
    }
    PlaceContent();
    // The old position where it still fits; SetScrollPosition shows the cells.
    SetScrollPosition(ScrollPosition());
    // Without content SetScrollPosition returns early, so the refresh has to be made here.
    if (!Content()) RefreshVisible();
}

// Anchors and pivot sit on the starting edge, so the content grows away from it and the anchored
// position measures the scroll distance. Across the axis it stretches with the parent, hence the
// size delta of 0.
void RecyclingScrollList::PlaceContent() {
    RectTransform* content = Content();
    if (!content) return;
    Vector2 size = content->SizeDelta();
    if (_direction == Direction::Horizontal) {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        size = {_contentSize, 0};
    } else {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        size = {0, _contentSize};
    }
    content->SetSizeDelta(size);
}

// Sets only the position along the scroll axis; the cell's own size and its offset across the axis
// stay as they are. A vertical cell starting at 130 with size 100 and pivot 0.5 gets y = -180.
void RecyclingScrollList::PlaceCell(GameObject& cell, int dataIndex) const {
    RectTransform* rt = cell.EnsureRectTransform();
    const float start = CellStart(dataIndex), size = CellSize(dataIndex);
    Vector2 position = rt->AnchoredPosition();
    if (_direction == Direction::Horizontal) {
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        position.x = start + size * rt->Pivot().x;
    } else {
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        position.y = -(start + size * (1 - rt->Pivot().y));
    }
    rt->SetAnchoredPosition(position);
}

GameObject* RecyclingScrollList::DequeueCell(const std::string& templateKey) {
    // RefreshVisible reads this after GetCellView returns and stores it with the cell.
    _dequeuedKey = templateKey;
    // The most recently pooled view of this template; destroyed ones are dropped on the way.
    for (std::size_t i = _pool.size(); i-- > 0;) {
        if (_pool[i].templateKey != templateKey) continue;
        GameObject* object = _pool[i].object.Get();
        _pool.erase(_pool.begin() + static_cast<std::ptrdiff_t>(i));
        if (!object) continue;
        object->SetActive(true);
        return object;
    }
    RectTransform* content = Content();
    GameObject* parent = content ? &content->GetGameObject() : &GetGameObject();
    GameObject* object = GetEngine().Templates().Instantiate(templateKey, parent);
    _cellInstantiated.Emit(*object);
    return object;
}

void RecyclingScrollList::Recycle(Cell& cell) {
    GameObject* object = cell.object.Get();
    if (!object) return;
    // RefreshVisible clears the key before each request, so it stays empty when the source
    // supplied a view without DequeueCell.
    if (cell.templateKey.empty()) {
        GetEngine().Destroy(object);  // not one of ours to hand out again
        return;
    }
    object->SetActive(false);
    const int dataIndex = cell.dataIndex;
    // Pooled before the signal, so a handler already sees the view as available.
    _pool.push_back(std::move(cell));
    _cellRecycled.Emit(*object, dataIndex);
}

// Returns the number of cells when all end at or before the position. A cell that ends exactly
// there counts as out of view.
int RecyclingScrollList::IndexAt(float position) const {
    // The first cell that ends after `position`; cell ends grow with the index.
    std::size_t low = 0, high = _starts.size();
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (_starts[mid] + _sizes[mid] <= position)
            low = mid + 1;
        else
            high = mid;
    }
    return static_cast<int>(low);
}

void RecyclingScrollList::RefreshVisible() {
    // Activating views and calling the source can trigger another scroll signal, which must not
    // re-enter while the active list is being rebuilt.
    if (_refreshing) return;
    _refreshing = true;
    const float position = ScrollPosition(), view = ViewportSize();
    // With starts 20, 130 and 240, cells of 100, position 125 and a viewport of 150, first is 1
    // and last is 2, since 240 lies before 275.
    int first = IndexAt(position);
    // The last cell that starts before the viewport's end.
    int last = static_cast<int>(std::lower_bound(_starts.begin(), _starts.end(), position + view) - _starts.begin()) - 1;
    // Also happens when the viewport falls wholly within a gap between cells; -1 and -2 make the
    // loops below treat the range as empty.
    if (first > last || view <= 0) {
        first = -1;
        last = -2;
    }

    std::vector<Cell> kept;
    // Leaving views are recycled before new ones are requested, so the same pass can hand them out
    // again. Cells whose object is gone simply drop out.
    for (Cell& cell : _active) {
        if (cell.object.Get() && cell.dataIndex >= first && cell.dataIndex <= last)
            kept.push_back(std::move(cell));
        else
            Recycle(cell);
    }
    _active = std::move(kept);

    IRecyclingScrollListDataSource* source = Source();
    for (int i = std::max(first, 0); source && i <= last; ++i) {
        if (ActiveCell(i)) continue;
        _dequeuedKey.clear();
        GameObject* object = source->GetCellView(*this, i);
        // A null view leaves the cell blank, and the source is asked again at the next refresh.
        if (!object) continue;
        PlaceCell(*object, i);
        _active.push_back({i, _dequeuedKey, object});
    }
    // New cells were appended at the end, so scrolling back would otherwise leave them out of
    // index order.
    std::sort(_active.begin(), _active.end(), [](const Cell& a, const Cell& b) { return a.dataIndex < b.dataIndex; });
    _firstVisible = first;
    _lastVisible = last;
    // This is the position read at the start, so a scroll made during the refresh still differs
    // from it and LateUpdate catches up.
    _shownPosition = position;
    _shownViewport = view;
    _refreshing = false;
}

GameObject* RecyclingScrollList::ActiveCell(int dataIndex) const {
    for (const Cell& cell : _active)
        if (cell.dataIndex == dataIndex) return cell.object.Get();
    return nullptr;
}

void RecyclingScrollList::LateUpdate(float /*dt*/) {
    // Picks up changes that raise no scroll signal, such as a resized viewport or content moved
    // directly.
    if (ScrollPosition() != _shownPosition || ViewportSize() != _shownViewport) RefreshVisible();
}

}  // namespace engine
