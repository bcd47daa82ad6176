#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"

namespace parlor::triplematch {

class TRMGameItemsEditorConfig;

// A level's pile as the solver sees it: which items are still on the field, the tray's count of
// each kind and the open objectives, changed by a collect exactly as TRMCollectItemCommand changes
// the level (the item enters the tray and counts against the first open objective of its kind;
// three of a kind merge away; no open objective left wins, before the loss at more than 6 items
// in the tray). What the player can reach comes from the layers: an item is covered while an
// item of a higher layer that is still on the field overlaps it seen from above.
class TRMPileBoard {
public:
    static constexpr int MergeCount = 3;
    static constexpr int MaxTrayItems = 6;
    // Two items overlap seen from above when their centres are closer than this share of their
    // radii's sum: the shapes are rounded, so a grazing neighbour hides nothing that matters.
    static constexpr float OverlapShare = 0.8f;

    // Radii from the item database (a kind it lacks counts as 0.08).
    TRMPileBoard(const TRMLevelData& level, const TRMGameItemsEditorConfig& items);

    int ItemCount() const { return static_cast<int>(_layout->Kinds.size()); }
    TRMGameItemType KindOf(int item) const { return _layout->Kinds[static_cast<std::size_t>(item)]; }
    bool IsOnField(int item) const { return _onField[static_cast<std::size_t>(item)] != 0; }
    // On the field and covered by no item still on the field.
    bool IsFree(int item) const;
    // The items still on the field that lie over `item`.
    const std::vector<int>& Covers(int item) const { return _layout->CoveredBy[static_cast<std::size_t>(item)]; }
    // The items `item` lies over.
    const std::vector<int>& Below(int item) const { return _layout->Above[static_cast<std::size_t>(item)]; }
    int TrayCountOf(TRMGameItemType kind) const;
    int TrayCount() const { return _trayTotal; }
    // The first open objective's remaining count for the kind, 0 when none is open.
    int ObjectiveLeft(TRMGameItemType kind) const;
    bool IsLevelSolved() const { return _solved; }
    bool IsLevelFailed() const { return _failed; }

    // Collects a free item; false, nothing changed, when it is not free or the level is over.
    bool Collect(int item);

private:
    struct Layout {
        std::vector<TRMGameItemType> Kinds;
        std::vector<std::vector<int>> CoveredBy;
        std::vector<std::vector<int>> Above;
        std::vector<TRMGameItemType> ObjectiveKinds;
    };
    std::shared_ptr<const Layout> _layout;
    std::vector<std::uint8_t> _onField;
    // By kind value; the tray count only (items of a kind are alike to the rules).
    std::vector<std::uint8_t> _tray;
    int _trayTotal = 0;
    std::vector<int> _objectiveLeft;
    bool _solved = false;
    bool _failed = false;
};

}  // namespace parlor::triplematch
