/*
 * Fits a resting pile into the free band between HUD and tray. For raises the tray offset first,
 * since the band's lower edge depends on it, then picks the zoom and last the lift, which depends
 * on the zoom.
 */
#include "Game/Minigames/TripleMatch/Views/TRMPileFit.h"

#include <algorithm>

namespace parlor::triplematch {

namespace {
constexpr float CanvasWidth = 1080;

// A 9:16 screen gives 1080 / 0.5625 = 1920, which also stands in when the aspect is not positive.
float CanvasHeight(const TRMPileFit::Screen& screen) { return screen.aspect > 0 ? CanvasWidth / screen.aspect : 1920; }
}  // namespace

void TRMPileFit::Span::Add(float y, float half) {
    // The first item replaces the empty span's 1 and -1; otherwise an item from 2.5 to 3.5 would
    // give a low edge of 1.
    if (Empty()) low = y - half, high = y + half;
    low = std::min(low, y - half);
    high = std::max(high, y + half);
}

float TRMPileFit::BandTop(const Screen& screen) {
    return 1 - 2 * (screen.topInset + screen.hudBottom + HudGap) / CanvasHeight(screen);
}

float TRMPileFit::TrayOffsetFor(const Screen& screen, float configured) {
    return std::max(configured, (screen.bottomInset + TrayOverBoosters) / CanvasHeight(screen));
}

float TRMPileFit::BandBottom(const Screen& screen, float trayBottomOffset) {
    return -(1 - 2 * trayBottomOffset) + 2 * TrayHalfHeight / CanvasHeight(screen);
}

TRMPileFit TRMPileFit::For(float size, Span pile, const Screen& screen, float trayBottomOffset) {
    TRMPileFit fit;
    fit.trayBottomOffset = TrayOffsetFor(screen, trayBottomOffset);
    const float top = BandTop(screen), bottom = BandBottom(screen, fit.trayBottomOffset);
    fit.size = size;
    // With no band left or no pile, size and lift stay as they were, but the tray offset is
    // already set.
    if (top <= bottom || pile.Empty()) return fit;
    fit.size = std::max(size, (pile.high - pile.low) / (top - bottom));
    // Shown between them: (high - lift) / size <= top and (low - lift) / size >= bottom.
    const float least = pile.high - top * fit.size, most = pile.low - bottom * fit.size;
    // Zero if allowed, else the nearest bound. For a band of -0.5 to 0.5, size 1 and a pile from 0
    // to 0.8, the bounds are 0.3 and 0.5, so the lift is 0.3. When the pile fills the band the
    // bounds meet, and the inner max keeps rounding from crossing them, which std::clamp does not
    // allow.
    fit.lift = std::clamp(0.0f, least, std::max(least, most));
    return fit;
}

}  // namespace parlor::triplematch
