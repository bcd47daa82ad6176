#pragma once

namespace parlor::closetsort {

// Drawing orders of the board: an item view's base order is its layer index times the step.
struct ClosetSortConstants {
    static constexpr int GameItemSortingOrder = 100;
    static constexpr int ShelvesLayerIndex = 0;
    static constexpr int ItemsLayerIndex = 1;
    static constexpr int ShelvesCoverLayerIndex = 2;
    static constexpr int ItemToReplaceLayerIndex = 3;
    static constexpr int ItemSelectedLayerIndex = 4;
    static constexpr int MatchParticlesLayerIndex = 5;
    // The sorting order of a shelf's glass or curtain, over every item.
    static constexpr int ShelfCoverSortingOrder = 200;
};

}  // namespace parlor::closetsort
