#pragma once

#include <span>
#include <vector>

#include "Game/Core/ILevelModel.h"
#include "Game/Minigames/ColumnSort/MoveData.h"
#include "Game/Minigames/ColumnSort/RodData.h"
#include "Game/Minigames/ColumnSort/RodDataModel.h"
#include "Game/Minigames/ColumnSort/RodElement.h"
#include "Game/Minigames/ColumnSort/RodItemColor.h"
#include "Game/Minigames/ColumnSort/RodRun.h"
#include "Game/Minigames/ColumnSort/RodType.h"

namespace parlor::columnsort {

class ColumnSortLevelData;

// The board of one column-sort level while it is played, and its rules: moving the equal top
// run between rods, revealing hidden pieces, lifting veils, extra rods, undo, solved and failed.
// Also the set-up steps that turn a level record into the board the player sees. A plain value:
// copying it copies the board, which a solver may do freely.
class ColumnSortLevelModel final : public ILevelModel {
public:
    static constexpr int MaxExtraRodCount = 3;
    static constexpr int ExtraRodHeight = 4;

    // One rod model per record, in order. Throws std::invalid_argument for a rod with more than
    // RodDataModel::MaxCapacity slots.
    explicit ColumnSortLevelModel(const std::vector<RodData>& rods);
    // A model of the level's rods after its seeded random colours and, unless playing from the
    // level editor, the fixed colour order. Throws std::logic_error when the level cannot be set
    // up (the reasons of ReplaceRandomRods and ApplyColorsByOrder).
    static ColumnSortLevelModel CreateForLevel(const ColumnSortLevelData& level, bool applyColorsOrder);

    const std::vector<RodDataModel>& Rods() const { return _rods; }
    int ExtraRodsCount() const { return _extraRodsCount; }

    bool IsValidIndex(int index) const { return index >= 0 && index < static_cast<int>(_rods.size()); }
    // Whether the rod's top run can be lifted; rodType is the rod's type (Normal for an invalid
    // index, which gives false).
    bool TryMoveFromRod(int index, RodRun& itemData, RodType& rodType) const;
    // Two different valid rods, the source's run can be lifted and the target takes some of it.
    bool CanMoveFromTo(int from, int to) const;
    // Moves as much of the source's run as the target takes, reveals a hidden piece left on top
    // of the source and, when the target is complete, uncovers the rods veiled with its piece.
    // rodType is the target's type. False, with nothing changed, when the move is refused.
    bool MoveFromTo(int from, int to, MoveData& moveData, RodType& rodType);
    // Uncovers every Covered rod veiled with this piece, in index order, adding each to
    // moveData's rods to reveal. Whether any was uncovered.
    bool TryUpdateCoveredRods(const RodElement& topItem, MoveData& moveData);

    bool CanAddExtraRod() const { return _extraRodsCount < MaxExtraRodCount; }
    // Appends an empty Normal rod of ExtraRodHeight slots: its index, its extra-rod index and
    // the rod. False once MaxExtraRodCount have been added.
    bool TryAddExtraRod(int& rodIndex, int& extraRodIndex, RodDataModel& rodModel);
    // Takes back the last move, from rod `from` to rod `to` of `count` pieces: only the pieces go
    // back; revealed pieces and lifted veils stay. Does nothing for invalid indices, too few
    // pieces on `to` or too little room on `from`.
    void UndoMove(int from, int to, int count);

    // Fills the Random pieces and veils with colours drawn from a generator seeded with `seed`;
    // an empty pool means every colour. Throws std::logic_error with the reason when the level's
    // randoms cannot be filled; the board is unchanged then.
    void ReplaceRandomRods(int seed, std::span<const RodItemColor> randomColorPool, int coverUcc);
    // Renames the colours in their order of first appearance (rods in order, pieces bottom first)
    // to colorsOrder's, veils included. Throws std::logic_error for more colours than it lists.
    void ApplyColorsByOrder(std::span<const RodItemColor> colorsOrder);
    // Every piece of colour sourceColors[i] takes targetColors[i], and so does the veil of a
    // Covered rod. Throws std::invalid_argument for lists of different lengths or a piece whose
    // colour is not a source colour; the board is unchanged then.
    void MapColors(std::span<const RodItemColor> sourceColors, std::span<const RodItemColor> targetColors);

    // Every rod is empty or complete.
    bool IsLevelSolved() const override;
    // Not solved, no empty Normal rod and no rod's whole run fits on another rod.
    bool IsLevelFailed() const override;
    bool CanPlay() const override { return !IsLevelSolved() && !IsLevelFailed(); }

    friend bool operator==(const ColumnSortLevelModel& a, const ColumnSortLevelModel& b) {
        return a._rods == b._rods && a._extraRodsCount == b._extraRodsCount;
    }

private:
    std::vector<RodDataModel> _rods;
    int _extraRodsCount = 0;
};

}  // namespace parlor::columnsort
