/*
 * Gives CtcDragCore the three things it works with, a block view, a layout and a feedback sink,
 * without widgets or a scene. The layout makes one view and one core for each interactable block
 * and owns both, while the caller still has to initialize the cores. Views write down what the
 * cores tell them and hold the drawn position, so a test reads the result from plain fields. The
 * lock is a base class of its own so that a layout with real widgets can use it too.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/CtcDragCore.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/ICtcDragBlockView.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/ICtcDragFeedback.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/ICtcDragLayout.h"

namespace parlor::capturecat::test {

// Views and layout refer to each other, so the view's class needs this name before the layout is
// defined.
class FixtureDragLayout;

// A block's picture reduced to what a drag touches, with the notices it received.
class FixtureBlockView final : public ICtcDragBlockView {
public:
    // The layout is kept as a plain pointer. That holds because the layout owns its views.
    FixtureBlockView(FixtureDragLayout& layout, std::shared_ptr<CtcBlockModel> model) : _layout(&layout), _model(std::move(model)) {}

    std::shared_ptr<CtcBlockModel> DragModel() const override { return _model; }
    engine::Vector2 DragPosition() const override { return Position; }
    void SetDragPosition(engine::Vector2 position) override { Position = position; }
    void SetSelectedLook(bool selected) override { Selected = selected; }
    void NotifyBlockInteracted() override { ++Interactions; }
    // Counts cats and not notices: one call with two captures adds 2.
    void NotifyCatsCaptured(const std::vector<CatCaptureData>& captures) override { Captured += static_cast<int>(captures.size()); }
    // Adds an entry for each call that finds the capacity used up, so the length of Depleted shows
    // whether the notice was repeated.
    void UpdateCapacityFromModel(bool isLastBlock) override {
        if (_model->Capacity() <= 0) Depleted.push_back(isLastBlock);
    }
    void NotifyMoveCompleted(const std::vector<Vector2Int>&) override { ++MovesCompleted; }
    // Defined below the layout, because it calls members of that class.
    void SyncPositionFromModel() override;

    // The centre of the block's bounding box in world units, not the corner of its first cell.
    engine::Vector2 Position;
    bool Selected = false;
    int Interactions = 0;
    int Captured = 0;
    int MovesCompleted = 0;
    std::vector<bool> Depleted;

private:
    FixtureDragLayout* _layout;
    std::shared_ptr<CtcBlockModel> _model;
};

// The board's one drag lock, as the fixture layouts hold it.
class FixtureDragLock : public ICtcDragLayout {
public:
    // The owner may ask again and still gets true. Requests are not counted, so one release frees
    // the lock however often it was taken.
    bool TryAcquireDragLock(const CtcDragCore& owner) override {
        if (LockOwner && LockOwner != &owner) return false;
        LockOwner = &owner;
        return true;
    }
    void ReleaseDragLock(const CtcDragCore& owner) override {
        // A release from a core that does not hold the lock is ignored, so a late one cannot free
        // another block's drag.
        if (LockOwner == &owner) LockOwner = nullptr;
    }

    // Null means the lock is free. The owner is compared by address.
    const CtcDragCore* LockOwner = nullptr;
};

// Stands in for the board layout: places the blocks, maps cells (cell (x, y) spans
// origin + size * (x..x + 1, y..y + 1)) and holds the one drag lock.
class FixtureDragLayout final : public FixtureDragLock {
public:
    FixtureDragLayout(const CtcBoardModel& board, float cellSize, engine::Vector2 origin = {}) : _cellSize(cellSize), _origin(origin) {
        for (const auto& model : board.Blocks()) {
            // Such blocks get neither view nor core, so TryGetBlockById returns null for them.
            if (!model->IsInteractable()) continue;
            auto view = std::make_unique<FixtureBlockView>(*this, model);
            // Already calls back into this layout, which works because the cell size and origin
            // are set before the constructor's body runs.
            view->SyncPositionFromModel();
            // The core refers to the view, whose address stays the same when its unique_ptr moves
            // into the map.
            auto core = std::make_unique<CtcDragCore>(*view);
            Views[model->Id] = std::move(view);
            Cores[model->Id] = std::move(core);
        }
    }

    void DeselectAllBlocksExcept(const CtcDragCore& keep) override {
        for (auto& [id, core] : Cores)
            if (core.get() != &keep) core->DeselectIfActive();
    }
    void FinalizeGroupSlides(const CtcDragCore& keep, std::int32_t groupId) override {
        // Without this check, blocks that share an id of zero or less would be treated as one
        // group.
        if (groupId <= 0) return;
        for (auto& [id, core] : Cores)
            if (core.get() != &keep && core->View().DragModel()->CombinedGroupId() == groupId) core->FinalizeSlideIfActive();
    }
    ICtcDragBlockView* TryGetBlockById(std::int32_t blockId) override {
        auto found = Views.find(blockId);
        return found == Views.end() ? nullptr : found->second.get();
    }
    engine::Vector2 CellToWorld(Vector2Int cell) const override {
        // The half cell gives the centre: with cells of 1.5 and origin (-3, 2), cell (2, 1) lies
        // at (0.75, 4.25).
        return _origin + engine::Vector2{(static_cast<float>(cell.x) + 0.5f) * _cellSize, (static_cast<float>(cell.y) + 0.5f) * _cellSize};
    }
    Vector2Int WorldToCell(engine::Vector2 world) const override {
        const engine::Vector2 local = (world - _origin) / _cellSize;
        // Floor and not a plain cast, which would round toward zero and put a point at -0.4 into
        // cell 0 instead of -1.
        return {static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y))};
    }
    float CellSize() const override { return _cellSize; }

    // Drawn position relative to the model cells' centre, in cells.
    engine::Vector2 DrawnOffset(std::int32_t id) const {
        // Zero means the block is drawn exactly on its model cells. An id without a view throws.
        const auto& view = *Views.at(id);
        const auto [min, max] = CtcCellUtils::GetBounds(view.DragModel()->Cells);
        const engine::Vector2 centre = CellToWorld(min) + engine::Vector2{static_cast<float>(max.x - min.x), static_cast<float>(max.y - min.y)} * (_cellSize / 2);
        return (view.Position - centre) / _cellSize;
    }

    std::map<std::int32_t, std::unique_ptr<FixtureBlockView>> Views;
    // Declared after Views so that the cores are destroyed first, while the views they refer to
    // still exist.
    std::map<std::int32_t, std::unique_ptr<CtcDragCore>> Cores;
private:
    float _cellSize;
    engine::Vector2 _origin;
};

inline void FixtureBlockView::SyncPositionFromModel() {
    const auto [min, max] = CtcCellUtils::GetBounds(_model->Cells);
    // Moves from the centre of the lowest cell by half the extent. For cells (0, 0) and (1, 0) of
    // size 1.5, x is 0.75 + 0.75 = 1.5 from the origin, the line between the two.
    Position = _layout->CellToWorld(min) +
               engine::Vector2{static_cast<float>(max.x - min.x), static_cast<float>(max.y - min.y)} * (_layout->CellSize() / 2);
}

// Sounds and reports, kept for the checks.
class RecordingDragFeedback final : public ICtcDragFeedback {
public:
    void PlayGrabSound() override { ++GrabSounds; }
    void PlayReleaseSound() override { ++ReleaseSounds; }
    // Fixed values, so tests can compare the screen fields of a report with known numbers.
    engine::Vector2 PointerScreenPosition() const override { return {320, 640}; }
    engine::Vector2 ScreenSize() const override { return {720, 1280}; }
    void TrackDrag(const GameElementDragged& record) override { Reports.push_back(record); }
    void LevelInteractionDone(Vector2Int cell) override { Interactions.push_back(cell); }

    int GrabSounds = 0;
    int ReleaseSounds = 0;
    std::vector<GameElementDragged> Reports;
    std::vector<Vector2Int> Interactions;
};

}  // namespace parlor::capturecat::test
