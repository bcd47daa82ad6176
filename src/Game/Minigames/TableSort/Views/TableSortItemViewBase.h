#pragma once

#include "Game/Minigames/Common/BoardItemViewBase.h"
#include "Utilities/Vector2Int.h"
#include "engine/core/Signal.h"

namespace parlor::tablesort {

// A view on the table-sort board (a muffin, a mystery box or a dispenser) over the tray games'
// board item base: where it stands (a board cell, or a pool slot), whether taps reach it and
// whether it shows its active look. Taps come out as OnTapped with the view's position.
class TableSortItemViewBase : public BoardItemViewBase {
public:
    static constexpr float StepSeconds = BoardItemViewBase::ShiftDuration;

    // The board cell, or (index, 0) for a pooled view; derived views refresh what shows it.
    void Place(Vector2Int position);
    void MarkPooled(bool pooled);
    void SetInteractable(bool interactable) override;
    bool IsInteractable() const { return _interactable; }
    void MakeActive(bool active) override { _active = active; }
    bool IsActive() const { return _active; }
    void SetAudioPresenter() override {}
    void HandleClick() override;
    // Into the panel cell it was parented under over 4 frames.
    engine::Tween PlayJumpIntoCell() { return PlayJumpToTray(StepSeconds); }
    engine::Signal<Vector2Int, TableSortItemViewBase*>& OnTapped() { return _onTapped; }

protected:
    virtual void OnPlaced() {}

    bool _interactable = true;
    bool _active = false;

private:
    engine::Signal<Vector2Int, TableSortItemViewBase*> _onTapped;
};

}  // namespace parlor::tablesort
