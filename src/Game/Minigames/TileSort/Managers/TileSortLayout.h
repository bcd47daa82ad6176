#pragma once

namespace parlor::tilesort {

// The lengths the tile-sort layout keeps around the board, in world units.
struct TileSortLayout {
    static constexpr float TileDimension = 2;
    static constexpr float BottomPartHeight = 0.2f;
    static constexpr float TrayViewHeight = 2.8f;
    static constexpr float FieldAndTrayViewDistance = 0.25f;
    static constexpr float PoolAndTrayViewDistance = 0.25f;
    static constexpr float StackStep = 0.2f;

    // The board's width the camera must show.
    static float FitWidth(float tilesWidth) { return tilesWidth + TileDimension; }
    // The height the camera must show: the board, the tray, the extra-space row and the strip
    // under it, and what piles on the bottom row hang down, inside the HUD's margins.
    static float FitHeight(float tilesHeight, int maxStackedLayerOnLastRow, float topOffset, float bottomOffset) {
        const float content = tilesHeight + 2 * (BottomPartHeight + TileDimension) + FieldAndTrayViewDistance + TrayViewHeight +
                              PoolAndTrayViewDistance + StackStep * static_cast<float>(maxStackedLayerOnLastRow);
        return content / (1 - topOffset - bottomOffset);
    }
    // How far the board is raised so the piles on its bottom row stay clear of the tray.
    static float StackLift(int maxStackedLayerOnLastRow) { return StackStep * static_cast<float>(maxStackedLayerOnLastRow) * 0.5f; }
};

}  // namespace parlor::tilesort
