#pragma once

namespace parlor::triplematch {

// Where the field camera stands so that a level's pile, once it has come to rest, shows between the HUD (the header, the
// countdown and the goals bar) and the tray, whatever the screen's shape. Lengths on screen are in
// units of the 1080-unit-wide canvas; heights in the picture are in the camera's units, y up.
struct TRMPileFit {
    // The screen and what covers its top and bottom.
    struct Screen {
        float aspect = 9.0f / 16.0f;  // width over height
        float topInset = 0;           // safe-area insets, canvas units
        float bottomInset = 0;
        float hudBottom = 0;  // how far below the safe area's top the HUD ends, canvas units
    };
    // The low and the high edge of a pile's picture; empty until an item is added.
    struct Span {
        float low = 1;
        float high = -1;
        bool Empty() const { return high < low; }
        // An item whose picture's centre is at `y`, `half` its largest half extent.
        void Add(float y, float half);
    };

    // The HUD's goals bar ends this far below the safe area's top; farther when the countdown
    // stands above it.
    static constexpr float GoalsBottom = 300;
    static constexpr float GoalsBottomUnderTimer = 408;
    // Room kept between the HUD and the pile.
    static constexpr float HudGap = 16;
    // The tray's centre stays this far above the safe area's bottom, clear of the booster row.
    static constexpr float TrayOverBoosters = 278;
    // Half the tray's height on screen, with an item standing in it.
    static constexpr float TrayHalfHeight = 72;

    float size = 1;              // orthographic half height
    float lift = 0;              // the camera raised by this along its up: the picture moves down
    float trayBottomOffset = 0;  // the tray's centre over the screen's bottom, a fraction of its height

    // Zooms out from `size` only as far as the band needs and lifts the camera as little as it
    // can; a pile that fits stays where it is.
    static TRMPileFit For(float size, Span pile, const Screen& screen, float trayBottomOffset);

    // The band the pile may fill, as fractions of the picture's half height (-1 bottom, 1 top).
    static float BandTop(const Screen& screen);
    static float BandBottom(const Screen& screen, float trayBottomOffset);
    static float TrayOffsetFor(const Screen& screen, float configured);
};

}  // namespace parlor::triplematch
