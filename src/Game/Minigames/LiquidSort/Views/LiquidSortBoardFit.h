#pragma once

#include <vector>

namespace parlor::liquidsort {

class LiquidSortLayoutConfig;

// The width the board camera must show so that every bottle of the rows, lifted when picked,
// stands inside the part of the screen the HUD leaves free. The camera looks at the origin; the
// rows stand where the layout config puts them.
struct LiquidSortBoardFit {
    // A bottle's glass around its place on the row, in world units.
    struct BottleExtent {
        float HalfWidth = 0;
        float Below = 0;
        float Above = 0;  // the selection lift included
    };
    // What the screen's edges take: fractions of its height at the top and the bottom, and the
    // world units kept free between the glass and the free part's edges.
    struct Screen {
        float Aspect = 9.0f / 16.0f;  // width over height
        float TopFraction = 0;
        float BottomFraction = 0;
        float Margin = 0.3f;
    };

    // The board's camera width: the layout config's size for the row count (its extra size once a
    // row holds more than six), wider where the glass of a bottle would leave the free screen.
    static float BoardCameraWidth(const LiquidSortLayoutConfig& layout, const std::vector<int>& rows, float itemWidth, Screen screen);
    // The shipped bottle's glass, lifted as when picked.
    static BottleExtent Glass();
    // Zero without rows or a screen left free.
    static float CameraWidth(const LiquidSortLayoutConfig& layout, const std::vector<int>& rows, float itemWidth, BottleExtent bottle,
                             Screen screen);
    // The screen's fractions from HUD margins and safe-area insets in canvas units, for a canvas
    // that keeps its reference width (1080 units across) whatever the aspect.
    static Screen FromCanvasMargins(float aspect, float topUnits, float bottomUnits);
};

}  // namespace parlor::liquidsort
