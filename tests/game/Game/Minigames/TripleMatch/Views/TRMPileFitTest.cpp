/*
 * Checks the camera fit that keeps a pile visible between the goals above and the tray below. For
 * takes the current size, the pile's vertical span, the screen and the wanted tray offset, and
 * returns a size, a lift and the tray offset it settled on. The band is measured with that
 * returned offset, since a raised tray leaves less room for the pile.
 */
#include <gtest/gtest.h>

#include "Game/Minigames/TripleMatch/Views/TRMPileFit.h"

namespace parlor::triplematch {
namespace {

struct PileCase {
    const char* name;
    TRMPileFit::Screen screen;
    TRMPileFit::Span pile;
};

// Whatever the screen, the framed pile lies between the HUD and the tray, the camera zooms out
// no more than the band needs, and a pile that already fits is left where it is.
TEST(TRMPileFitTest, ThePileIsFramedBetweenTheHudAndTheTrayWithTheLeastZoomAndLift) {
    const PileCase cases[] = {
        {"9:16, a low pile fits as it is", {9.0f / 16, 0, 0, TRMPileFit::GoalsBottomUnderTimer}, {-0.4f, 0.3f}},
        {"9:16, a tall pile reaching under the goals", {9.0f / 16, 0, 0, TRMPileFit::GoalsBottomUnderTimer}, {-0.525f, 0.746f}},
        {"9:16, a pile sunk into the tray", {9.0f / 16, 0, 0, TRMPileFit::GoalsBottom}, {-0.9f, 0.1f}},
        {"9:21 with a notch and a home bar", {9.0f / 21, 96, 48, TRMPileFit::GoalsBottomUnderTimer}, {-0.6f, 0.9f}},
        {"3:4, the tray lifted over the boosters", {3.0f / 4, 0, 0, TRMPileFit::GoalsBottomUnderTimer}, {-0.525f, 0.746f}},
    };
    for (const PileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TRMPileFit fit = TRMPileFit::For(1, c.pile, c.screen, 0.145f);
        const float top = TRMPileFit::BandTop(c.screen), bottom = TRMPileFit::BandBottom(c.screen, fit.trayBottomOffset);
        // A pile height becomes a screen height by taking off the lift first and then dividing by
        // the size.
        EXPECT_LE((c.pile.high - fit.lift) / fit.size, top + 1e-5f);
        EXPECT_GE((c.pile.low - fit.lift) / fit.size, bottom - 1e-5f);
        EXPECT_GE(fit.size, 1.0f) << "never zooms in";
        const bool fits = c.pile.high <= top && c.pile.low >= bottom;
        if (fits) {
            EXPECT_FLOAT_EQ(fit.size, 1);
            EXPECT_FLOAT_EQ(fit.lift, 0);
        } else {
            // The tall pile spans 0.746 + 0.525 = 1.271, so a band 1.0 high would need a size of
            // 1.271. A pile that is only out of place gets a lift and stays at 1.
            EXPECT_FLOAT_EQ(fit.size, std::max(1.0f, (c.pile.high - c.pile.low) / (top - bottom)));
        }
    }
}

TEST(TRMPileFitTest, TheTrayRisesOverTheBoosterRowOnlyWhereTheConfiguredPlaceWouldMeetIt) {
    const TRMPileFit::Screen tall{9.0f / 16, 0, 0, TRMPileFit::GoalsBottom};
    const TRMPileFit::Screen wide{3.0f / 4, 0, 0, TRMPileFit::GoalsBottom};
    const TRMPileFit::Screen homeBar{9.0f / 20, 0, 120, TRMPileFit::GoalsBottom};
    EXPECT_FLOAT_EQ(TRMPileFit::TrayOffsetFor(tall, 0.2f), 0.2f);
    // 3:4 is 1440 units high: the configured 14.5 % would put the tray's centre inside the row.
    EXPECT_FLOAT_EQ(TRMPileFit::TrayOffsetFor(wide, 0.145f), TRMPileFit::TrayOverBoosters / 1440);
    // At a width of 1080, 9:20 is 2400 units high, and the 120 units of the home bar push the tray
    // up further.
    EXPECT_FLOAT_EQ(TRMPileFit::TrayOffsetFor(homeBar, 0.145f), (120 + TRMPileFit::TrayOverBoosters) / 2400);
}

TEST(TRMPileFitTest, AnEmptyPileOrNoRoomLeavesTheCameraAlone) {
    const TRMPileFit::Screen screen{9.0f / 16, 0, 0, TRMPileFit::GoalsBottom};
    const TRMPileFit empty = TRMPileFit::For(1.2f, TRMPileFit::Span{}, screen, 0.145f);
    EXPECT_FLOAT_EQ(empty.size, 1.2f);
    EXPECT_FLOAT_EQ(empty.lift, 0);
    // Goals reaching down to 1900 on a screen 1920 units high leave no band to fit into.
    const TRMPileFit::Screen covered{9.0f / 16, 0, 0, 1900};
    const TRMPileFit none = TRMPileFit::For(1, {-0.2f, 0.2f}, covered, 0.145f);
    EXPECT_FLOAT_EQ(none.size, 1);
    EXPECT_FLOAT_EQ(none.lift, 0);
    TRMPileFit::Span span;
    // Add takes a centre and a half extent: 0.5 with 0.1 covers 0.4 to 0.6, and -0.3 with 0.05
    // covers -0.35 to -0.25.
    span.Add(0.5f, 0.1f);
    span.Add(-0.3f, 0.05f);
    EXPECT_FLOAT_EQ(span.low, -0.35f);
    EXPECT_FLOAT_EQ(span.high, 0.6f);
}

}  // namespace
}  // namespace parlor::triplematch
