#pragma once

#include "Game/Core/Views/GameItemViewBase.h"
#include "Game/Minigames/ClosetSort/Views/ItemMergeType.h"

namespace parlor::closetsort {

// An item or a box standing in a shelf's cell. The base turns each moment of a move into an
// animator trigger; the derived views add what they draw.
class ShelfItemViewBase : public GameItemViewBase {
public:
    // Item layer orders are layer index × 100 (+ 50 for a box, over its item).
    int GetLayerOrder(int index) override = 0;
    void ConfigureLayerOrder(int index) override { LayeredView::ConfigureLayerOrder(index); }
    void SetServices(IHapticsService& hapticsService) override { GameItemViewBase::SetServices(hapticsService); }
    // Picked up (true) or put back; `isMove`: put back as part of a move, which plays nothing.
    virtual void Select(bool isSelected, bool isMove) = 0;
    virtual void TriggerMerge(ItemMergeType mergeType) = 0;
    virtual void PlayParticles() = 0;
    virtual void WrongClick() {}
    // Opens (or closes) a box after `delay`; duration is when it has opened, delay included.
    virtual void Reveal(bool isRevealed, float delay, float& duration);
    virtual void Swapped();
    virtual void Fall();
    virtual void StartMove();
    virtual void Arrived();
};

}  // namespace parlor::closetsort
