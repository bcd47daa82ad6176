/*
 * Works out how wide the board camera must see for each bottle to stay within the screen area the
 * HUD bars leave free. HUD margins become fractions of the screen height, each row then gives the
 * camera half-height it needs, and the largest need sets the width. The layout config's size is a
 * floor: the fit can widen the view, not narrow it.
 */
#include "Game/Minigames/LiquidSort/Views/LiquidSortBoardFit.h"

#include <algorithm>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleTemplates.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"

namespace parlor::liquidsort {

namespace {

constexpr float CanvasReferenceWidth = 1080;

}  // namespace

float LiquidSortBoardFit::CameraWidth(const LiquidSortLayoutConfig& layout, const std::vector<int>& rows, float itemWidth,
                                      BottleExtent bottle, Screen screen) {
    const float freeAbove = 1 - 2 * screen.TopFraction, freeBelow = 1 - 2 * screen.BottomFraction;
    // The camera looks at the middle of the screen, so a bar taking half the height or more leaves
    // no room on its side and no camera size would fit. The zero lets BoardCameraWidth fall back
    // to the config's size.
    if (rows.empty() || screen.Aspect <= 0 || freeAbove <= 0 || freeBelow <= 0) return 0;
    const int count = static_cast<int>(rows.size());
    // The camera's half-height h shows [-h A, h A] across and, between the HUD's bars,
    // [-h + 2 h bottom, h - 2 h top] up the screen.
    float halfHeight = 0;
    for (int i = 0; i < count; ++i) {
        // An empty row counts as one bottle; with n = 0 the span below would turn negative.
        const int n = std::max(rows[static_cast<std::size_t>(i)], 1);
        const float y = layout.GetPlatformPosition(i, count).y;
        const float span = static_cast<float>(n - 1) * (itemWidth + layout.GetSpaceBetweenBottles(n));
        const float halfWidth = span / 2 + bottle.HalfWidth + screen.Margin;
        halfHeight = std::max({halfHeight, halfWidth / screen.Aspect, (y + bottle.Above + screen.Margin) / freeAbove,
                               (bottle.Below + screen.Margin - y) / freeBelow});
    }
    return 2 * halfHeight * screen.Aspect;
}

float LiquidSortBoardFit::BoardCameraWidth(const LiquidSortLayoutConfig& layout, const std::vector<int>& rows, float itemWidth, Screen screen) {
    float width = layout.GetCameraSizeForLayout(static_cast<int>(rows.size()));
    if (std::ranges::any_of(rows, [](int n) { return n > 6; })) width = std::max(width, layout._cameraSizeExtra);
    return std::max(width, CameraWidth(layout, rows, itemWidth, Glass(), screen));
}

LiquidSortBoardFit::BottleExtent LiquidSortBoardFit::Glass() {
    return {BottleTemplates::GlassHalfWidth, BottleTemplates::GlassBelow, BottleTemplates::GlassAbove + BottleController::DefaultSelectionLift};
}

LiquidSortBoardFit::Screen LiquidSortBoardFit::FromCanvasMargins(float aspect, float topUnits, float bottomUnits) {
    Screen screen;
    if (aspect <= 0) return screen;
    screen.Aspect = aspect;
    // At aspect 9/16 the canvas is 1920 units high, so a top margin of 192 gives 0.1 and
    // CameraWidth keeps 0.8 of the upper half.
    const float height = CanvasReferenceWidth / aspect;
    screen.TopFraction = std::max(topUnits, 0.0f) / height;
    screen.BottomFraction = std::max(bottomUnits, 0.0f) / height;
    return screen;
}

}  // namespace parlor::liquidsort
